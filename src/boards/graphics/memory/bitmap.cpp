#include "boards/graphics/memory/bitmap.h"

#include "boards/graphics/memory/pixel_format.h"
#include "boards/graphics/render/figures.h"

namespace boards::graphics {

using namespace reg::kernel::bitmap;

namespace {

// 0 for no known type.
unsigned bitsPerPixel(std::uint16_t type) {
    switch (type) {
        case Colour32:
        case Font32: return 32;
        case Colour16:
        case Font16: return 16;
        case TwoBit: return 2;
        case OneBit: return 1;
        default: return 0;
    }
}

PixelFormat formatOf(std::uint16_t type) {
    return bitsPerPixel(type) == 32 ? PixelFormat::Bits32 : PixelFormat::Bits16;
}

void unpackIndices(unsigned bits, const std::uint8_t* bytes, std::span<std::uint32_t> indices) {
    for (std::size_t x = 0; x < indices.size(); ++x)
        indices[x] = bytes[x * bits / 8] >> (8 - bits - x * bits % 8) & ((1 << bits) - 1);
}

std::span<std::uint32_t> rowOf(pc::Image& image, int y) { return {&image.at(0, y), std::size_t(image.width)}; }

}  // namespace

std::optional<Bitmap> Bitmap::read(const Dram& dram, std::uint32_t address) {
    pc::ByteReader in(dram.block(address), std::endian::big);
    Bitmap bitmap{in.u16()};
    std::size_t width = in.u16() * (bitmap.isFont() ? kFontColumns : 1);
    const std::size_t height = in.u16() * (bitmap.isFont() ? kFontRows : 1);
    bitmap.rowBytes = in.u16();
    in.seek(kPixels);
    const pc::ByteSpan rows = in.take(height * bitmap.rowBytes);

    const unsigned bits = bitsPerPixel(bitmap.type);
    if (bits == 0 || rows.empty()) return std::nullopt;
    width = std::min<std::size_t>(width, bitmap.rowBytes * 8 / bits);
    if (width == 0) return std::nullopt;

    bitmap.blockSize = in.position();
    bitmap.image = pc::Image(width, height);
    for (std::size_t y = 0; y < height; ++y) {
        if (bitmap.indexed())
            unpackIndices(bits, &rows[y * bitmap.rowBytes], rowOf(bitmap.image, y));
        else
            unpackPixels(formatOf(bitmap.type), &rows[y * bitmap.rowBytes], rowOf(bitmap.image, y));
    }
    return bitmap;
}

void Bitmap::paste(Dram& dram, std::uint32_t address, const pc::Image& picture, int x, int y) {
    auto bitmap = read(dram, address);
    if (!bitmap || bitmap->indexed()) return;

    drawImage(canvasOf(bitmap->image), picture, {x, y});
    const auto block = dram.modify(address, bitmap->blockSize);
    for (int row = 0; row < bitmap->image.height; ++row)
        packPixels(formatOf(bitmap->type), rowOf(bitmap->image, row), &block[kPixels + row * bitmap->rowBytes]);
}

}  // namespace boards::graphics
