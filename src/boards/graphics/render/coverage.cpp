#include "boards/graphics/render/coverage.h"

namespace boards::graphics {

// Each edge is followed from its upper end and worked out afresh for every row, so its pixels depend neither on which
// outline it belongs to nor on where a card's band begins.
Coverage SpanStore::scan(const Outline& outline, const Rect& clip) {
    const auto [clipLeft, clipTop, clipRight, clipBottom] = clip;
    std::array<int, Outline::kMaxPoints> rows;
    Coverage coverage{clipBottom, clipTop, used_};
    for (std::size_t i = 0; i < outline.count; ++i) {
        rows[i] = firstPixel(outline.points[i].y, clipTop, clipBottom);
        coverage.top = std::min(coverage.top, rows[i]);
        coverage.bottom = std::max(coverage.bottom, rows[i]);
    }
    if (coverage.top >= coverage.bottom) return {};

    if (spans_.size() < used_ + clip.height()) spans_.resize(2 * used_ + clip.height());
    const std::span spans(&spans_[used_], coverage.bottom - coverage.top);
    for (std::size_t from = outline.count - 1, to = 0; to < outline.count; from = to++) {
        const bool descends = rows[to] > rows[from];
        const std::size_t upper = descends ? from : to, lower = descends ? to : from;
        const ScreenPoint start = outline.points[upper], end = outline.points[lower];
        const double slope = (end.x - start.x) / (end.y - start.y);
        const auto side = descends ? &Span::left : &Span::right;
        for (int y = rows[upper]; y < rows[lower]; ++y)
            spans[y - coverage.top].*side = firstPixel(start.x + (y + 0.5 - start.y) * slope, clipLeft, clipRight);
    }

    for (const Span& span : spans) coverage.pixels += std::max(0, span.right - span.left);
    if (coverage.pixels > 0) used_ += spans.size();
    return coverage;
}

}  // namespace boards::graphics
