// A picture as a monitor shows it.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first

    Image() = default;
    Image(int w, int h, std::uint32_t colour = 0) : width(w), height(h), pixels(std::size_t(w) * h, colour) {}

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool operator==(const Image&) const = default;
};

constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red << 16 | green << 8 | blue;
}
constexpr std::uint8_t redOf(std::uint32_t pixel) { return pixel >> 16; }
constexpr std::uint8_t greenOf(std::uint32_t pixel) { return pixel >> 8; }
constexpr std::uint8_t blueOf(std::uint32_t pixel) { return pixel; }

}  // namespace pc
