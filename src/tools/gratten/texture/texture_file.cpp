#include "tools/gratten/texture/texture_file.h"

#include <bit>

#include "registers/kernel.h"

namespace gratten {
namespace {

namespace layout = reg::kernel::texture;

constexpr std::string_view kSignatureAndVersion = "TEX 0103";
constexpr std::uint32_t kLengthOffset = 12;
constexpr std::uint32_t kPayloadOffset = 16;
constexpr int kExponentShift = 5;

struct Sum {
    std::uint32_t red = 0, green = 0, blue = 0;
};

std::uint32_t exponentOf(std::uint32_t powerOfTwo) { return std::countr_zero(powerOfTwo); }

TexMap clipped(const TexMap& bitmap, TexelSize size) {
    const int shift = size == TexelSize::Bits16 ? 4 : 0;
    TexMap map{std::bit_floor(bitmap.width), std::bit_floor(bitmap.height)};
    map.texels.reserve(map.width * map.height);
    for (std::size_t y = 0; y < map.height; ++y) {
        for (const Texel texel : std::span(bitmap.texels).subspan(y * bitmap.width, map.width)) {
            map.texels.push_back(Texel(texel.red >> shift, texel.green >> shift, texel.blue >> shift));
        }
    }
    return map;
}

// Adds up the values of `map`'s grid in boxes of two by two; a side of one stays one.
template <class Value>
std::vector<Sum> boxSums(const std::vector<Value>& values, const TexMap& map) {
    const std::uint32_t width = (map.width + 1) / 2, height = (map.height + 1) / 2;
    std::vector<Sum> sums(width * height);
    for (std::uint32_t y = 0; y < map.height; ++y) {
        for (std::uint32_t x = 0; x < map.width; ++x) {
            const Value& value = values[y * map.width + x];
            Sum& sum = sums[y / 2 * width + x / 2];
            sum = {sum.red + value.red, sum.green + value.green, sum.blue + value.blue};
        }
    }
    return sums;
}

pc::Bytes texelBytes(const TexMap& map, TexelSize size) {
    pc::Bytes bytes(map.texels.size() * (size == TexelSize::Bits16 ? 2 : 4));
    auto next = bytes.begin();
    for (const Texel texel : map.texels) {
        if (size == TexelSize::Bits16) {
            *next++ = texel.blue;
            *next++ = texel.green << 4 | texel.red;
        } else {
            *next++ = 0;
            *next++ = texel.blue;
            *next++ = texel.green;
            *next++ = texel.red;
        }
    }
    return bytes;
}

}  // namespace

// Sums are handed from map to map, not means, so that every map is the true mean of map 0's texels.
std::vector<TexMap> TEX_make_maps(const TexMap& bitmap, TexelSize size, bool mipmaps) {
    std::vector<TexMap> maps;
    maps.push_back(clipped(bitmap, size));
    std::vector<Sum> sums;
    while (mipmaps && maps.back().texels.size() > 1) {
        const TexMap& larger = maps.back();
        sums = sums.empty() ? boxSums(larger.texels, larger) : boxSums(sums, larger);
        const std::uint32_t shift = exponentOf(maps[0].texels.size() / sums.size());
        TexMap map{(larger.width + 1) / 2, (larger.height + 1) / 2};
        for (const Sum sum : sums) map.texels.push_back(Texel(sum.red >> shift, sum.green >> shift, sum.blue >> shift));
        maps.push_back(std::move(map));
    }
    return maps;
}

pc::Bytes TEX_encode(const std::vector<TexMap>& maps, TexelSize size) {
    pc::ByteWriter file(std::endian::big);
    file.append(pc::bytesOf(kSignatureAndVersion)).u32(kLengthOffset).u32(0);
    file.u32(size == TexelSize::Bits16 ? layout::Texels16 : layout::Texels32).u32(maps.size() - 2);
    file.u32(exponentOf(maps[0].width)).u32(exponentOf(maps[0].height)).zeros(4 * maps.size());
    for (std::uint32_t index = 0; index < maps.size(); ++index) {
        const std::uint32_t across = exponentOf(maps[index].width), down = exponentOf(maps[index].height);
        file.patch32(kPayloadOffset + layout::kMapOffsets + 4 * index, file.size() - kPayloadOffset);
        file.u32(across << kExponentShift | index).u32(down << kExponentShift | index).u32(across + 2);
        file.append(texelBytes(maps[index], size));
    }
    file.patch32(kLengthOffset, file.size() - kPayloadOffset);
    return file.bytes();
}

}  // namespace gratten
