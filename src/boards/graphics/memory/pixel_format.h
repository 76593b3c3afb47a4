// The two ways in which board memory holds a colour: the bytes 0, B, G, R, or the bytes B, G << 4 | R.
#pragma once

#include <cstdint>
#include <span>

#include "boards/graphics/render/canvas.h"
#include "pc/image.h"

namespace boards::graphics {

enum class PixelFormat { Bits16 = 2, Bits32 = 4 };

constexpr std::uint32_t bytesPerPixel(PixelFormat format) { return static_cast<std::uint32_t>(format); }

void unpackPixels(PixelFormat format, const std::uint8_t* bytes, std::span<std::uint32_t> pixels);
void packPixels(PixelFormat format, std::span<const std::uint32_t> pixels, std::uint8_t* bytes);

// Commands carry a colour with red in the low byte.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t colour) {
    return pc::rgb(pc::blueOf(colour), pc::greenOf(colour), pc::redOf(colour));
}

// The same for a colour under a byte of flags, which stays where it is.
constexpr std::uint32_t swapRedAndBlueUnderFlags(std::uint32_t value) {
    return swapRedAndBlue(value) | (value & ~kWhite);
}

}  // namespace boards::graphics
