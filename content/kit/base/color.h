// Colours as an artist writes them: 0xRRGGBB in ordinary sRGB. They turn linear only when they are
// stored, since the video card's RAMDAC puts the gamma back.
#pragma once

#include <compare>
#include <cstdint>

#include "content/kit/base/numbers.h"

namespace kit {

struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;  // 0 to 1

    constexpr Color() = default;
    constexpr Color(std::uint32_t hex, double opacity = 1)
        : red((hex >> 16 & 0xFF) / 255.0),
          green((hex >> 8 & 0xFF) / 255.0),
          blue((hex & 0xFF) / 255.0),
          alpha(opacity) {}
    constexpr Color(double r, double g, double b, double opacity = 1) : red(r), green(g), blue(b), alpha(opacity) {}

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    // Darker below 1, brighter above.
    constexpr Color operator*(double gain) const { return {red * gain, green * gain, blue * gain, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kClear{0x000000, 0};

constexpr Color mix(Color from, Color to, double t) {
    return {mix(from.red, to.red, t), mix(from.green, to.green, t), mix(from.blue, to.blue, t),
            mix(from.alpha, to.alpha, t)};
}

constexpr Color tinted(Color color, Color tint) {
    return {color.red * tint.red, color.green * tint.green, color.blue * tint.blue, color.alpha * tint.alpha};
}

// A colour as files and boards hold it.
struct StoredColor {
    std::uint8_t red = 0, green = 0, blue = 0;
    auto operator<=>(const StoredColor&) const = default;
};

inline std::uint8_t toByte(double level) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 1.0) * 255));
}

// The bytes that look like `color` on a video bus with this gamma.
inline StoredColor store(Color color, double gamma) {
    const auto linear = [gamma](double level) { return toByte(std::pow(std::max(level, 0.0), gamma)); };
    return {linear(color.red), linear(color.green), linear(color.blue)};
}

// What such a bus makes of stored bytes.
inline Color show(StoredColor color, double gamma) {
    const auto shown = [gamma](std::uint8_t level) { return std::pow(level / 255.0, 1 / gamma); };
    return {shown(color.red), shown(color.green), shown(color.blue)};
}

}  // namespace kit
