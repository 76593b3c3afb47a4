// Which pixels an outline covers: those whose centres are inside it, or on its left or top edge. Outlines that share
// an edge therefore leave no gap and no overlap.
#pragma once

#include <array>

#include "boards/graphics/render/polygon.h"

namespace boards::graphics {

constexpr int kMaxRows = 576;

// The first pixel whose centre is at or beyond a coordinate, but no less than `least` and no more than `most`.
inline int firstPixel(double coordinate, int least, int most) {
    const double low = coordinate > least ? coordinate : least;
    const double held = low < most ? low : most;
    return most - static_cast<int>(most + 0.5 - held);
}

// The pixels that an outline may cover.
Rect boundsOf(const Outline& outline, const Rect& clip);

struct Coverage {
    void scan(const Outline& outline, const Rect& clip);

    int top = 0;
    int bottom = 0;
    std::array<int, kMaxRows> left;
    std::array<int, kMaxRows> right;
};

}  // namespace boards::graphics
