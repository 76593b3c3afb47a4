// Pixels to draw on, 0x00RRGGBB, and the little that every kind of drawing does with them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "pc/image.h"

namespace boards::graphics {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr unsigned kOpaque = 255;
constexpr unsigned kHalfOpaque = 128;

// Spans are drawn several pixels at a time, so this many may be read and put back beyond the last one.
constexpr int kCanvasSlack = 16;

// The right and bottom edges are outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return left >= right || top >= bottom; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    Rect operator&(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

struct Canvas {
    std::uint32_t* pixels;
    int stride;
    Rect clip;

    std::uint32_t* row(int y) const { return pixels + y * stride; }
    Canvas clippedTo(const Rect& area) const { return {pixels, stride, clip & area}; }
};

inline Canvas canvasOf(pc::Image& image) {
    return {image.pixels.data(), image.width, {0, 0, image.width, image.height}};
}

// `over` on top of `under`, at an opacity from 0 to kOpaque.
constexpr std::uint32_t blend(std::uint32_t under, std::uint32_t over, unsigned opacity) {
    constexpr std::uint32_t kRedAndBlue = 0xFF00FF, kGreen = 0x00FF00;
    const unsigned share = opacity + opacity / 192;  // of 256
    const auto mix = [&](std::uint32_t bits) {
        return ((over & bits) * share + (under & bits) * (256 - share)) >> 8 & bits;
    };
    return mix(kRedAndBlue) | mix(kGreen);
}

}  // namespace boards::graphics
