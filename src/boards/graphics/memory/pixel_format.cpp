#include "boards/graphics/memory/pixel_format.h"

#include <cstring>

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

// Read as one word, a 32-bit pixel is the colour above a byte of padding.
static_assert(std::endian::native == std::endian::little);
constexpr unsigned kPaddingBits = 8;

LANES_FUNCTION void unpackPixels(PixelFormat format, const std::uint8_t* bytes, std::span<std::uint32_t> pixels) {
    constexpr std::uint32_t kWiden = 0x11;
    if (format == PixelFormat::Bits32) {
        for (std::uint32_t& pixel : pixels) {
            std::memcpy(&pixel, bytes, sizeof pixel);
            pixel >>= kPaddingBits;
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
            const std::uint32_t cell = pixel << kPaddingBits;
            std::memcpy(bytes, &cell, sizeof cell);
            bytes += sizeof cell;
        }
    } else {
        for (const std::uint32_t pixel : pixels) {
            *bytes++ = pc::blueOf(pixel) >> 4;
            *bytes++ = (pc::greenOf(pixel) & 0xF0) | pc::redOf(pixel) >> 4;
        }
    }
}

}  // namespace boards::graphics
