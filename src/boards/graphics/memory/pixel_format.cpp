#include "boards/graphics/memory/pixel_format.h"

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

LANES_FUNCTION void unpackPixels(PixelFormat format, const std::uint8_t* bytes, std::span<std::uint32_t> pixels) {
    constexpr std::uint32_t kWiden = 0x11;
    if (format == PixelFormat::Bits32) {
        for (std::uint32_t& pixel : pixels) {
            pixel = pc::rgb(bytes[3], bytes[2], bytes[1]);
            bytes += bytesPerPixel(PixelFormat::Bits32);
        }
    } else {
        for (std::uint32_t& pixel : pixels) {
            pixel = pc::rgb(bytes[1] & 0xF, bytes[1] >> 4, bytes[0] & 0xF) * kWiden;
            bytes += bytesPerPixel(PixelFormat::Bits16);
        }
    }
}

LANES_FUNCTION void packPixels(PixelFormat format, std::span<const std::uint32_t> pixels, std::uint8_t* bytes) {
    if (format == PixelFormat::Bits32) {
        for (const std::uint32_t pixel : pixels) {
            *bytes++ = 0;
            *bytes++ = pc::blueOf(pixel);
            *bytes++ = pc::greenOf(pixel);
            *bytes++ = pc::redOf(pixel);
        }
    } else {
        for (const std::uint32_t pixel : pixels) {
            *bytes++ = pc::blueOf(pixel) >> 4;
            *bytes++ = (pc::greenOf(pixel) & 0xF0) | pc::redOf(pixel) >> 4;
        }
    }
}

}  // namespace boards::graphics
