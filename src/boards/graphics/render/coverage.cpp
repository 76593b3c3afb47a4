#include "boards/graphics/render/coverage.h"

namespace boards::graphics {

Rect boundsOf(const Outline& outline, const Rect& clip) {
    ScreenPoint least = outline.points[0], most = least;
    for (const ScreenPoint& point : std::span(outline.points).first(outline.count)) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {firstPixel(least.x, clip.left, clip.right), firstPixel(least.y, clip.top, clip.bottom),
            firstPixel(most.x, clip.left, clip.right), firstPixel(most.y, clip.top, clip.bottom)};
}

// Each edge is followed from its upper end and worked out afresh for every row, so its pixels depend neither on which
// outline it belongs to nor on where a card's band begins.
void Coverage::scan(const Outline& outline, const Rect& clip) {
    const auto [clipLeft, clipTop, clipRight, clipBottom] = clip;
    top = clipBottom;
    bottom = clipTop;
    ScreenPoint from = outline.points[outline.count - 1];
    for (const ScreenPoint& to : std::span(outline.points).first(outline.count)) {
        const bool descends = to.y > from.y;
        const ScreenPoint upper = descends ? from : to, lower = descends ? to : from;
        from = to;

        const int first = firstPixel(upper.y, clipTop, clipBottom), end = firstPixel(lower.y, clipTop, clipBottom);
        if (first == end) continue;
        top = std::min(top, first);
        bottom = std::max(bottom, end);

        int* const side = descends ? left.data() : right.data();
        const double slope = (lower.x - upper.x) / (lower.y - upper.y);
        for (int y = first; y < end; ++y)
            side[y] = firstPixel(upper.x + (y + 0.5 - upper.y) * slope, clipLeft, clipRight);
    }
}

}  // namespace boards::graphics
