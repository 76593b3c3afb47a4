#include "content/kit/bitmap/bitmap_file.h"

#include <bit>

#include "content/kit/picture/filters.h"
#include "tools/gratten/texture/texture_file.h"

namespace kit {
namespace {

constexpr double kOpaqueEnough = 0.5;
constexpr int kNibbleStep = 17;  // 15 steps make 255
constexpr std::uint8_t kTrueColourImage = 2;
constexpr std::uint8_t kStencilDepth = 1;
constexpr std::uint8_t kPalettedDepth = 4;  // what the header says of a bitmap of two bits a pixel

StoredColor storedPixel(Color color, double gamma, const PixelOptions& options) {
    if (options.mask && color.alpha < kOpaqueEnough) return *options.mask;
    StoredColor stored = store(options.mask ? color : color * color.alpha, gamma);
    const int step = options.sixteenBit ? kNibbleStep : 1;
    for (std::uint8_t* level : {&stored.red, &stored.green, &stored.blue}) *level = (*level + step / 2) / step * step;
    if (stored == options.mask) stored.blue += stored.blue < step ? step : -step;
    return stored;
}

pc::ByteWriter targaHeader(int width, int height, std::uint8_t depth) {
    constexpr int kColourMapAndOriginSize = 9;
    pc::ByteWriter file;
    file.u8(0).u8(0).u8(kTrueColourImage).zeros(kColourMapAndOriginSize).u16(width).u16(height).u8(depth).u8(0);
    return file;
}

void preview(Output& out, const std::string& sheet, const std::string& name, const Picture& picture,
             const std::function<Color(Color)>& asShown) {
    constexpr int kSmall = 128;
    const std::string size = std::to_string(picture.width()) + "x" + std::to_string(picture.height());
    out.preview(sheet, name.substr(name.rfind('/') + 1) + " " + size,
                [&] { return enlarged(recolored(picture, asShown), picture.height() <= kSmall ? 2 : 1); });
}

void previewColors(Output& out, const std::string& sheet, const std::string& name, const Picture& picture,
                   const PixelOptions& options) {
    preview(out, sheet, name, picture, [&](Color color) {
        const StoredColor stored = storedPixel(color, out.gamma(), options);
        return stored == options.mask ? kClear : show(stored, out.gamma());
    });
}

// The library copies such a file as it is, so its rows run from the top.
Bytes packedTarga(const Picture& picture, int bits, std::uint8_t depth, const std::function<int(Color)>& indexOf) {
    const int perByte = 8 / bits, width = (picture.width() + perByte - 1) / perByte * perByte;
    pc::ByteWriter file = targaHeader(width, picture.height(), depth);
    for (int y = 0; y < picture.height(); ++y) {
        for (int left = 0; left < width; left += perByte) {
            int byte = 0;
            for (int x = left; x < left + perByte; ++x) byte = byte << bits | indexOf(picture.at(x, y));
            file.u8(byte);
        }
    }
    return file.bytes();
}

}  // namespace

void saveBitmap(Output& out, const std::string& name, const Picture& picture, const PixelOptions& options) {
    pc::ByteWriter file = targaHeader(picture.width(), picture.height(), options.sixteenBit ? 16 : 32);
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto [red, green, blue] = storedPixel(picture.at(x, y), out.gamma(), options);
            if (options.sixteenBit) {
                file.u8(blue >> 4).u8((green & 0xF0) | red >> 4);  // the boards' own layout: nobody converts it
            } else {
                file.u8(blue).u8(green).u8(red).u8(0);
            }
        }
    }
    out.writeForBoards(name, file.bytes());
    previewColors(out, "bitmaps", name, picture, options);
}

void saveStencil(Output& out, const std::string& name, const Picture& picture) {
    const auto isSet = [](Color color) {
        return std::max({color.red, color.green, color.blue}) * color.alpha >= kOpaqueEnough;
    };
    out.writeForBoards(name, packedTarga(picture, 1, kStencilDepth, isSet));
    preview(out, "bitmaps", name, picture, [&](Color color) { return isSet(color) ? kWhite : kClear; });
}

void savePaletted(Output& out, const std::string& name, const Picture& picture, const std::array<Color, 3>& colors) {
    const auto indexOf = [&](Color color) {
        const auto distance = [&](Color to) {
            return std::hypot(to.red - color.red, to.green - color.green, to.blue - color.blue);
        };
        const auto nearest = std::ranges::min_element(colors, {}, distance);
        return color.alpha < kOpaqueEnough ? 0 : 1 + static_cast<int>(nearest - colors.begin());
    };
    out.writeForBoards(name, packedTarga(picture, 2, kPalettedDepth, indexOf));
    preview(out, "bitmaps", name, picture,
            [&](Color color) { return indexOf(color) ? colors[indexOf(color) - 1] : kClear; });
}

void saveTexture(Output& out, const std::string& name, const Picture& picture, const PixelOptions& options,
                 Mipmaps mipmaps) {
    gratten::TexMap bitmap(picture.width(), picture.height());
    require(std::has_single_bit(bitmap.width) && std::has_single_bit(bitmap.height), name,
            "its sides must be powers of two");
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto [red, green, blue] = storedPixel(picture.at(x, y), out.gamma(), options);
            bitmap.texels.push_back({red, green, blue});
        }
    }
    const auto size = options.sixteenBit ? gratten::TexelSize::Bits16 : gratten::TexelSize::Bits32;
    out.writeForBoards(name, TEX_encode(TEX_make_maps(bitmap, size, mipmaps == Mipmaps::With), size));
    previewColors(out, "textures", name, picture, options);
}

}  // namespace kit
