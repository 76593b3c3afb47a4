#include "boards/graphics/render/coverage.h"

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

namespace {

constexpr int kRowsAtOnce = 8;
constexpr int kCornersAtOnce = 4;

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

// The first corners' rows are worked out together; an outline of fewer corners repeats its first one in the lanes left
// over, which changes neither its top nor its bottom.
Coverage SpanStore::trace(const Outline& outline, const Rect& clip) {
    if (outline.count == 0) return {};
    const int count = static_cast<int>(outline.count);
    Rows rows;
    inLanes<kCornersAtOnce>(0, kCornersAtOnce, [&](int i) {
        rows[i] = firstPixel(outline.points[i < count ? i : 0].y, clip.top, clip.bottom);
    });
    int top = clip.bottom, bottom = clip.top;
    for (int i = 0; i < kCornersAtOnce; ++i) {
        top = std::min(top, rows[i]);
        bottom = std::max(bottom, rows[i]);
    }
    for (int i = kCornersAtOnce; i < count; ++i) {
        rows[i] = firstPixel(outline.points[i].y, clip.top, clip.bottom);
        top = std::min(top, rows[i]);
        bottom = std::max(bottom, rows[i]);
    }
    const int height = bottom - top;
    if (height <= 0) return {};

    std::size_t highest = 0;  // the first corner in the top row
    for (std::size_t i = outline.count; i-- > 0;) highest = rows[i] == top ? i : highest;
    int *const lefts = &lefts_[used_], *const rights = &rights_[used_];
#pragma GCC unroll 1  // the two sides share one copy of the loop
    for (const bool left : {true, false})
        followSide(outline, rows, highest, left ? 1 : outline.count - 1, bottom, clip, left ? lefts : rights);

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
    if (lefts_.size() < needed) grow(needed);
}

void SpanStore::grow(std::size_t needed) {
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

LANES_FUNCTION Coverage SpanStore::scan(const Outline& outline, const Rect& clip) {
    makeRoom(clip.height());
    const Coverage coverage = trace(outline, clip);
    if (coverage.pixels > 0) used_ += coverage.bottom - coverage.top;
    return coverage;
}

}  // namespace boards::graphics
