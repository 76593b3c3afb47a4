#include "boards/graphics/render/coverage.h"

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

namespace {

constexpr int kRowsAtOnce = 8;

using Rows = std::array<int, Outline::kMaxPoints>;

// Follows one side of an outline down from its highest point, so that each edge writes over what the one before wrote
// beyond its end. An edge is worked out afresh for every row: its pixels depend neither on which outline it belongs to
// nor on where a card's band begins.
void followSide(const Outline& outline, const Rows& rows, std::size_t upper, std::size_t step, int bottom, Rect clip,
                int* columns) {
    const int top = rows[upper];
    while (rows[upper] < bottom) {
        const std::size_t lower = upper + step - (upper + step < outline.count ? 0 : outline.count);
        const ScreenPoint start = outline.points[upper], end = outline.points[lower];
        const double slope = (end.x - start.x) / (end.y - start.y);
        inLanes<kRowsAtOnce>(rows[upper], rows[lower], [=](int y) {
            columns[y - top] = firstPixel(start.x + (y + 0.5 - start.y) * slope, clip.left, clip.right);
        });
        upper = lower;
    }
}

}  // namespace

LANES_FUNCTION Coverage SpanStore::trace(const Outline& outline, const Rect& clip) {
    Rows rows;
    int top = clip.bottom, bottom = clip.top;
    std::size_t highest = 0;
    for (std::size_t i = 0; i < outline.count; ++i) {
        rows[i] = firstPixel(outline.points[i].y, clip.top, clip.bottom);
        highest = rows[i] < top ? i : highest;
        top = std::min(top, rows[i]);
        bottom = std::max(bottom, rows[i]);
    }
    const int height = bottom - top;
    if (height <= 0) return {};

    int *const lefts = &lefts_[used_], *const rights = &rights_[used_];
    followSide(outline, rows, highest, 1, bottom, clip, lefts);
    followSide(outline, rows, highest, outline.count - 1, bottom, clip, rights);

    std::array<int, kRowsAtOnce> sums{};
    for (int row = 0; row < height; row += kRowsAtOnce)
        inLanes<kRowsAtOnce>(0, kRowsAtOnce, [=, &sums](int i) {
            sums[i] += std::max(0, rights[row + i] - lefts[row + i]) * (row + i < height);
        });
    int pixels = 0;
    for (const int sum : sums) pixels += sum;
    return {top, bottom, used_, pixels};
}

void SpanStore::makeRoom(int rows) {
    const std::size_t needed = used_ + rows + kRowsAtOnce;
    if (lefts_.size() >= needed) return;
    lefts_.resize(2 * needed);
    rights_.resize(2 * needed);
}

Coverage SpanStore::dot(ScreenPoint point, const Rect& clip) {
    if (!(point.x >= clip.left && point.x < clip.right && point.y >= clip.top && point.y < clip.bottom)) return {};
    makeRoom(1);
    const int x = point.x, y = point.y;
    lefts_[used_] = x;
    rights_[used_] = x + 1;
    return {y, y + 1, used_++, 1};
}

Coverage SpanStore::scan(const Outline& outline, const Rect& clip) {
    makeRoom(clip.height());
    const Coverage coverage = trace(outline, clip);
    if (coverage.pixels > 0) used_ += coverage.bottom - coverage.top;
    return coverage;
}

}  // namespace boards::graphics
