// The two ways in which board memory holds a colour: the bytes 0, B, G, R, or the bytes B, G << 4 | R.
#pragma once

#include <cstdint>
#include <span>

#include "pc/image.h"

namespace boards::graphics {

enum class PixelFormat { Bits16 = 2, Bits32 = 4 };

constexpr std::uint32_t bytesPerPixel(PixelFormat format) { return static_cast<std::uint32_t>(format); }

inline void unpackPixels(PixelFormat format, const std::uint8_t* bytes, std::span<std::uint32_t> pixels) {
    constexpr std::uint32_t kWiden = 0x11;
    for (std::uint32_t& pixel : pixels) {
        pixel = format == PixelFormat::Bits32 ? pc::rgb(bytes[3], bytes[2], bytes[1])
                                              : pc::rgb(bytes[1] & 0xF, bytes[1] >> 4, bytes[0] & 0xF) * kWiden;
        bytes += bytesPerPixel(format);
    }
}

inline void packPixels(PixelFormat format, std::span<const std::uint32_t> pixels, std::uint8_t* bytes) {
    for (const std::uint32_t pixel : pixels) {
        if (format == PixelFormat::Bits32) {
            *bytes++ = 0;
            *bytes++ = pc::blueOf(pixel);
            *bytes++ = pc::greenOf(pixel);
            *bytes++ = pc::redOf(pixel);
        } else {
            *bytes++ = pc::blueOf(pixel) >> 4;
            *bytes++ = (pc::greenOf(pixel) & 0xF0) | pc::redOf(pixel) >> 4;
        }
    }
}

// Commands carry a colour with red in the low byte.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t colour) {
    return pc::rgb(pc::blueOf(colour), pc::greenOf(colour), pc::redOf(colour));
}

}  // namespace boards::graphics
