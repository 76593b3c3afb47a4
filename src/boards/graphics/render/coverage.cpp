#include "boards/graphics/render/coverage.h"

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

namespace {

constexpr int kRowsAtOnce = 8;
constexpr int kCornersAtOnce = 4;

using Rows = std::array<int, Outline::kMaxPoints>;

// Calls `step` for each row from `first` up to `last`, and on to the end of a whole group of lanes, with the row and
// the height of its middle. The middles are counted on from each group's first row, which gives the same numbers as
// converting every row and costs less.
void forRows(int first, int last, auto step) {
    for (int group = first; group < last; group += kRowsAtOnce) {
        const double middle = group + 0.5;
        inLanes<kRowsAtOnce>(0, kRowsAtOnce, [=](int lane) { step(group + lane, middle + lane); });
    }
}

// Writes the columns of an edge's rows from `first` up to `last`, counted from the row `top`. An edge is worked out
// afresh for every row: its pixels depend neither on which outline it belongs to nor on where a card's band begins.
void followEdge(ScreenPoint start, ScreenPoint end, int first, int last, int top, Rect clip, int* columns) {
    const double slope = (end.x - start.x) / (end.y - start.y);
    forRows(first, last, [=](int y, double middle) {
        columns[y - top] = firstPixel(start.x + (middle - start.y) * slope, clip.left, clip.right);
    });
}

// Follows one side of an outline down from its highest point, so that each edge writes over what the one before wrote
// beyond its end.
void followSide(const Outline& outline, const Rows& rows, std::size_t upper, std::size_t step, int bottom, Rect clip,
                int* columns) {
    const int top = rows[upper];
    while (rows[upper] < bottom) {
        const std::size_t lower = upper + step - (upper + step < outline.count ? 0 : outline.count);
        followEdge(outline.points[upper], outline.points[lower], rows[upper], rows[lower], top, clip, columns);
        upper = lower;
    }
}

// Writes the columns of the two edges that leave a triangle's highest corner, row by row together, from its top row
// down to its bottom. The edge that ends higher writes rows beyond its end, which the third edge then writes over, as a
// side's next edge does.
void followFirstEdges(ScreenPoint start, ScreenPoint leftEnd, ScreenPoint rightEnd, int top, int bottom, Rect clip,
                      int* lefts, int* rights) {
    const double leftSlope = (leftEnd.x - start.x) / (leftEnd.y - start.y);
    const double rightSlope = (rightEnd.x - start.x) / (rightEnd.y - start.y);
    forRows(top, bottom, [=](int y, double middle) {
        const double down = middle - start.y;
        lefts[y - top] = firstPixel(start.x + down * leftSlope, clip.left, clip.right);
        rights[y - top] = firstPixel(start.x + down * rightSlope, clip.left, clip.right);
    });
}

int pixelsIn(const int* lefts, const int* rights, int height) {
    std::array<int, kRowsAtOnce> sums{};
    for (int row = 0; row < height; row += kRowsAtOnce)
        inLanes<kRowsAtOnce>(0, kRowsAtOnce, [=, &sums](int i) {
            sums[i] += std::max(0, rights[row + i] - lefts[row + i]) * (row + i < height);
        });
    int pixels = 0;
    for (const int sum : sums) pixels += sum;
    return pixels;
}

}  // namespace

// A triangle's sides are known from its highest corner: the left one runs to the corner after it, the right one to the
// corner before it, and the one that ends higher goes on along the third edge to the other's end. So it needs neither
// the search for each side's end nor a loop over its edges.
Coverage SpanStore::traceTriangle(const Outline& outline, const Rect& clip) {
    const auto& points = outline.points;
    std::array<int, kCornersAtOnce> rows;
    inLanes<kCornersAtOnce>(0, kCornersAtOnce,
                            [&](int i) { rows[i] = firstPixel(points[i % 3].y, clip.top, clip.bottom); });
    const int top = std::min({rows[0], rows[1], rows[2]}), bottom = std::max({rows[0], rows[1], rows[2]});
    const int height = bottom - top;
    if (height <= 0) return {};

    const int highest = rows[0] == top ? 0 : rows[1] == top ? 1 : 2;
    const int next = highest == 2 ? 0 : highest + 1, before = next == 2 ? 0 : next + 1;
    int *const lefts = &lefts_[used_], *const rights = &rights_[used_];
    followFirstEdges(points[highest], points[next], points[before], top, bottom, clip, lefts, rights);
    const bool leftTurns = rows[next] < rows[before];
    const int upper = leftTurns ? next : before, lower = leftTurns ? before : next;
    followEdge(points[upper], points[lower], rows[upper], rows[lower], top, clip, leftTurns ? lefts : rights);
    return {top, bottom, used_, pixelsIn(lefts, rights, height)};
}

// The first corners' rows are worked out together; an outline of fewer corners repeats its first one in the lanes left
// over, which changes neither its top nor its bottom.
Coverage SpanStore::trace(const Outline& outline, const Rect& clip) {
    if (outline.count == 3) return traceTriangle(outline, clip);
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
    return {top, bottom, used_, pixelsIn(lefts, rights, height)};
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
