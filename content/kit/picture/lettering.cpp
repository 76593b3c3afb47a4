#include "content/kit/picture/lettering.h"

#include <ranges>

namespace kit {
namespace {

// The lines with capitals one unit high, the first baseline at y = 0.
std::vector<Shape> setLines(std::string_view text, const Lettering& style) {
    std::vector<Shape> lines;
    for (const auto line : std::views::split(text, '\n')) {
        const double baseline = style.lineSpacing * static_cast<double>(lines.size());
        lines.push_back(textShape({line.begin(), line.end()}, style.font, 1, style.tracking).warped([&](Point p) {
            return Point{p.x - p.y * style.slant, p.y + baseline};
        }));
    }
    return lines;
}

Box roomForFill(Box box, const Lettering& style) {
    const Point shadow = style.shadow.alpha > 0 ? style.shadowOffset : Point{};
    return Box(box.x - std::min(shadow.x, 0.0), box.y - std::min(shadow.y, 0.0), box.width - std::abs(shadow.x),
               box.height - std::abs(shadow.y))
        .inset(style.outlineWidth);
}

Shape aligned(const Shape& line, Box room, Align align) {
    Box place = line.bounds();
    place.width = std::min(place.width, room.width);
    place.x = room.x + (room.width - place.width) * static_cast<int>(align) / 2;
    return line.stretched(place);
}

}  // namespace

void letter(Picture& picture, std::string_view text, Box box, const Lettering& style) {
    const std::vector<Shape> lines = setLines(text, style);
    if (lines.empty()) return;
    const Box room = roomForFill(box, style);

    // Measured by capitals and not by ink, so that a full stop stays small and texts share a baseline.
    constexpr double kOvershoot = 0.05;  // round letters dip this far without counting as descenders
    const double baseline = style.lineSpacing * static_cast<double>(lines.size() - 1);
    const Box last = lines.back().bounds();
    const bool descends = style.size == 0 && last.y + last.height > baseline + kOvershoot;
    const double height = 1 + (descends ? last.y + last.height : baseline);
    const double size = style.size > 0 ? style.size : room.height / height;
    const double firstBaseline = std::round(room.y + (room.height - height * size) / 2 + size);

    for (const Shape& line : lines) {
        emblazon(picture, aligned(line.scaled(size, size).moved({0, firstBaseline}), room, style.align), style);
    }
}

void emblazon(Picture& picture, const Shape& shape, const Lettering& style) {
    if (style.shadow.alpha > 0) {
        const Shape cast = shape.moved(style.shadowOffset);
        Picture shadow(picture.width(), picture.height());
        shadow.stroke(cast, style.shadow.withAlpha(1), 2 * style.outlineWidth).fill(cast, style.shadow.withAlpha(1));
        picture.draw(shadow, {}, style.shadow.alpha);
    }
    picture.stroke(shape, style.outline, 2 * style.outlineWidth).fill(shape, style.fill);
}

}  // namespace kit
