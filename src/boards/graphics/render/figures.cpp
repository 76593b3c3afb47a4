#include "boards/graphics/render/figures.h"

#include <bit>
#include <cmath>

namespace boards::graphics {

namespace {

// How far a circle reaches sideways on the row `rise` from its centre; -1 beyond its top and bottom.
int reach(int radius, int rise) {
    if (std::abs(rise) > radius) return -1;
    return std::sqrt((radius + 0.5) * (radius + 0.5) - double(rise) * rise);
}

void fillRow(const Canvas& canvas, int y, int first, int last, std::uint32_t colour) {
    fillRectangle(canvas, {first, y, last + 1, y + 1}, colour);
}

}  // namespace

Rect spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

void drawPoint(const Canvas& canvas, Point at, std::uint32_t colour) {
    if (canvas.clip.contains(at.x, at.y)) canvas.row(at.y)[at.x] = colour;
}

void drawLine(const Canvas& canvas, Point from, Point to, const Pen& pen) {
    if ((spanning(from, to) & canvas.clip).empty()) return;
    const int across = std::abs(to.x - from.x), down = std::abs(to.y - from.y);
    const int stepX = to.x > from.x ? 1 : -1, stepY = to.y > from.y ? 1 : -1;
    int error = across - down;
    for (int pixel = 0; pixel <= std::max(across, down); ++pixel) {
        if (std::rotl(pen.pattern, pixel + 1) & 1) drawPoint(canvas, from, pen.colour);
        const int doubled = 2 * error;
        if (doubled >= -down) {
            error -= down;
            from.x += stepX;
        }
        if (doubled <= across) {
            error += across;
            from.y += stepY;
        }
    }
}

void drawRectangle(const Canvas& canvas, Point corner, Point opposite, const Pen& pen) {
    for (const Point between : {Point{opposite.x, corner.y}, Point{corner.x, opposite.y}}) {
        drawLine(canvas, corner, between, pen);
        drawLine(canvas, between, opposite, pen);
    }
}

void drawCircle(const Canvas& canvas, Point centre, int radius, std::uint32_t colour) {
    for (int y = canvas.clip.top; y < canvas.clip.bottom; ++y) {
        const int rise = std::abs(y - centre.y);
        if (rise > radius) continue;
        const int outer = reach(radius, rise);
        const int inner = std::min(outer, reach(radius, rise + 1) + 1);
        fillRow(canvas, y, centre.x - outer, centre.x - inner, colour);
        fillRow(canvas, y, centre.x + inner, centre.x + outer, colour);
    }
}

void drawImage(const Canvas& canvas, const pc::Image& image, Point topLeft) {
    const Rect area = canvas.clip & Rect{topLeft.x, topLeft.y, topLeft.x + image.width, topLeft.y + image.height};
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(&image.pixels[(y - topLeft.y) * image.width + area.left - topLeft.x], area.width(),
                    canvas.row(y) + area.left);
}

void fillRectangle(const Canvas& canvas, const Rect& area, std::uint32_t colour, unsigned opacity) {
    const Rect inside = canvas.clip & area;
    if (inside.empty()) return;
    std::uint32_t* const firstRow = canvas.row(inside.top) + inside.left;
    if (opacity == kOpaque) {
        std::fill_n(firstRow, inside.width(), colour);
        for (int y = inside.top + 1; y < inside.bottom; ++y)
            std::copy_n(firstRow, inside.width(), canvas.row(y) + inside.left);
        return;
    }
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x) canvas.row(y)[x] = blend(canvas.row(y)[x], colour, opacity);
}

void fillCircle(const Canvas& canvas, Point centre, int radius, std::uint32_t colour) {
    for (int y = canvas.clip.top; y < canvas.clip.bottom; ++y) {
        const int half = reach(radius, y - centre.y);
        fillRow(canvas, y, centre.x - half, centre.x + half, colour);
    }
}

void fillTrapezoid(const Canvas& canvas, const Trapezoid& shape, std::uint32_t colour) {
    const auto column = [&](std::int64_t fixed) -> int {
        return std::min<std::int64_t>(std::max<std::int64_t>(fixed >> Trapezoid::kFractionBits, -1), canvas.clip.right);
    };
    for (int y = canvas.clip.top; y < canvas.clip.bottom; ++y) {
        const std::int64_t row = y - shape.top;
        if (row >= 0 && row < shape.height)
            fillRow(canvas, y, column(shape.left + row * shape.leftStep), column(shape.right + row * shape.rightStep),
                    colour);
    }
}

void OwedFill::takeRows(int top, int bottom, auto lay) {
    const int end = std::min(bottom, static_cast<int>(rows.size()));
    for (int y = std::max(top, 0); y < end; ++y) {
        if (!rows[y]) continue;
        const int first = y;
        for (; y < end && rows[y]; ++y) rows[y] = false;
        lay(first, y);
    }
}

// Each run of owed rows is filled as one rectangle, which copies its first row to the others: faster than filling
// each row.
void OwedFill::lay(int top, int bottom) {
    takeRows(top, bottom, [&](int first, int last) {
        fillRectangle(canvas, {canvas.clip.left, first, canvas.clip.right, last}, colour);
    });
}

std::uint32_t OwedFill::layBeside(const Rect& area) {
    std::uint32_t owed = 0;
    takeRows(area.top, area.bottom, [&](int first, int last) {
        owed |= static_cast<std::uint32_t>(((std::uint64_t{1} << (last - first)) - 1) << (first - area.top));
        fillRectangle(canvas, {canvas.clip.left, first, area.left, last}, colour);
        fillRectangle(canvas, {area.right, first, canvas.clip.right, last}, colour);
    });
    return owed;
}

pc::Image copyOf(const Canvas& canvas, const Rect& area) {
    const Rect inside = canvas.clip & area;
    if (inside.empty()) return {};
    pc::Image image(inside.width(), inside.height());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(canvas.row(inside.top + y) + inside.left, image.width, &image.at(0, y));
    return image;
}

}  // namespace boards::graphics
