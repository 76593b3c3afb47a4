// Which pixels an outline covers: those whose centres are inside it, or on its left or top edge. Outlines that share
// an edge therefore leave no gap and no overlap.
#pragma once

#include <vector>

#include "boards/graphics/render/polygon.h"

namespace boards::graphics {

// The first pixel whose centre is at or beyond a coordinate, but no less than `least` and no more than `most`.
inline int firstPixel(double coordinate, int least, int most) {
    const double low = coordinate > least ? coordinate : least;
    const double held = low < most ? low : most;
    return most - static_cast<int>(most + 0.5 - held);
}

// The covered pixels of one row. The right end is outside.
struct Span {
    int left;
    int right;
};

// The spans of all a window's polygons.
class SpanStore {
public:
    void clear() { used_ = 0; }

    // Keeps nothing of an outline that covers no pixel.
    Coverage scan(const Outline& outline, const Rect& clip);

    // The one pixel that a point lies in.
    Coverage dot(ScreenPoint point, const Rect& clip);

    Span at(const Coverage& coverage, int y) const {
        const std::size_t index = coverage.firstSpan + (y - coverage.top);
        return {lefts_[index], rights_[index]};
    }

private:
    void makeRoom(int rows);
    [[gnu::noinline]] void grow(std::size_t needed);  // seldom: kept out of `scan`, which is built for each processor
    Coverage trace(const Outline& outline, const Rect& clip);
    Coverage traceTriangle(const Outline& outline, const Rect& clip);

    std::vector<int> lefts_;
    std::vector<int> rights_;
    std::size_t used_ = 0;
};

}  // namespace boards::graphics
