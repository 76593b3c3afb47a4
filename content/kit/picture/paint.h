// What a shape is filled with: one colour, or a gradient.
#pragma once

#include <vector>

#include "content/kit/base/color.h"
#include "content/kit/base/point.h"

namespace kit {

struct Paint {
    enum class Kind { Solid, Down, Linear, Radial };

    Kind kind = Kind::Solid;
    std::vector<Color> colors;  // evenly spaced; repeat one to give it more room
    Point from, to;

    Paint(Color color) : colors{color} {}
    Paint(std::uint32_t hex) : colors{Color(hex)} {}

    // From the top of whatever is painted to its bottom.
    static Paint down(std::vector<Color> colors) { return {Kind::Down, std::move(colors), {}, {}}; }
    static Paint linear(Point from, Point to, std::vector<Color> colors) {
        return {Kind::Linear, std::move(colors), from, to};
    }
    static Paint radial(Point centre, double radius, std::vector<Color> colors) {
        return {Kind::Radial, std::move(colors), centre, centre + Point{radius, 0}};
    }

private:
    Paint(Kind kind, std::vector<Color> colors, Point from, Point to)
        : kind(kind), colors(std::move(colors)), from(from), to(to) {}
};

// The colour at t, from 0 to 1, along evenly spaced colours.
inline Color gradientAt(const std::vector<Color>& colors, double t) {
    const double place = std::clamp(t, 0.0, 1.0) * static_cast<double>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace kit
