#include "tools/gratten/targa/targa.h"

namespace gratten {
namespace {

constexpr std::string_view kUnsupported = "Unsupported Targa format\n";
constexpr std::string_view kEightBits = "8 bits per pixel not supported\n";
constexpr std::string_view kTooLarge = "Could not allocate memory for bitmap\n";
constexpr std::string_view kCutShort = "Targa file is cut short\n";

enum ImageType : std::uint8_t { Mapped = 1, TrueColour = 2, RunLength = 8 };

constexpr std::uint8_t kRepeatPacket = 0x80;
constexpr std::uint8_t kPacketCountBits = 0x7F;

// A 16-bit pixel is a little-endian word of three 5-bit components, blue lowest; bit 15 is not looked at.
constexpr std::size_t kWordPixelBytes = 2;
constexpr int kRedBit = 10, kGreenBit = 5, kBlueBit = 0;
constexpr int kWidening = 3;  // from 5 bits to 8

constexpr std::size_t bytesFor(std::size_t bits) { return (bits + 7) / 8; }

Texel texelAt(const std::uint8_t* pixel, std::size_t pixelSize) {
    if (pixelSize > kWordPixelBytes) return {pixel[2], pixel[1], pixel[0]};
    const unsigned word = pixel[1] << 8 | pixel[0];
    const auto component = [word](int firstBit) { return static_cast<std::uint8_t>(word >> firstBit << kWidening); };
    return {component(kRedBit), component(kGreenBit), component(kBlueBit)};
}

}  // namespace

pc::Result<TargaFile, std::string_view> TGA_read_header(pc::ByteSpan file) {
    pc::ByteReader reader(file);
    const std::uint8_t identificationSize = reader.u8();
    const bool hasColourMap = reader.u8() == 1;
    const std::uint8_t type = reader.u8();
    reader.skip(2);  // the colour map's first index
    const std::size_t mapEntries = reader.u16();
    const std::size_t mapEntrySize = bytesFor(reader.u8());
    reader.skip(4);  // the origin
    TargaFile targa{reader.u16(), reader.u16(), reader.u8(), (type & RunLength) != 0};
    reader.skip(1);  // the descriptor
    if (!reader.ok()) return pc::Failure{kCutShort};

    const int kind = type & ~RunLength, bits = targa.bitsPerPixel;
    if (kind != Mapped && kind != TrueColour) return pc::Failure{kUnsupported};
    if (bits == 8) return pc::Failure{kEightBits};
    if ((bits != 16 && bits != 24 && bits != 32) || targa.width == 0 || targa.height == 0)
        return pc::Failure{kUnsupported};

    reader.skip(identificationSize + (hasColourMap ? mapEntries * mapEntrySize : 0));
    targa.pixelData = reader.take(reader.remaining());
    return targa;
}

pc::Result<TexMap, std::string_view> TGA_read(const TargaFile& targa) {
    if (std::bit_floor(targa.width) * std::bit_floor(targa.height) > kMaxTexels) return pc::Failure{kTooLarge};
    const std::size_t pixelSize = bytesFor(targa.bitsPerPixel), pixelCount = targa.width * targa.height;
    TexMap bitmap{targa.width, targa.height};
    bitmap.texels.reserve(pixelCount);

    // A plain file is one literal packet of all the pixels.
    pc::ByteReader reader(targa.pixelData);
    while (const std::size_t missing = pixelCount - bitmap.texels.size()) {
        const std::uint8_t packet = targa.compressed ? reader.u8() : 0;
        const std::size_t count =
            targa.compressed ? std::min<std::size_t>((packet & kPacketCountBits) + 1, missing) : missing;
        const bool repeats = packet & kRepeatPacket;
        const pc::ByteSpan pixels = reader.take(repeats ? pixelSize : count * pixelSize);
        if (!reader.ok()) return pc::Failure{kCutShort};
        for (std::size_t i = 0; i < count; ++i) {
            bitmap.texels.push_back(texelAt(&pixels[repeats ? 0 : i * pixelSize], pixelSize));
        }
    }
    return bitmap;
}

}  // namespace gratten
