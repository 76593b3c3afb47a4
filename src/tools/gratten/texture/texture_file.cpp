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
constexpr int kComponentBits16 = 4;  // in a 16-bit texel; the bitmap's components have 8

struct Sum {
    std::uint32_t red = 0, green = 0, blue = 0;
};

Texel texelOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

std::uint32_t exponentOf(std::uint32_t powerOfTwo) { return std::countr_zero(powerOfTwo); }

TexMap clipped(const TexMap& bitmap, TexelSize size) {
    const int shift = size == TexelSize::Bits16 ? 8 - kComponentBits16 : 0;
    TexMap map{std::bit_floor(bitmap.width), std::bit_floor(bitmap.height)};
    map.texels.reserve(map.width * map.height);
    for (std::size_t y = 0; y < map.height; ++y) {
        for (const Texel texel : std::span(bitmap.texels).subspan(y * bitmap.width, map.width)) {
            map.texels.push_back(texelOf(texel.red >> shift, texel.green >> shift, texel.blue >> shift));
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

std::size_t texelSize(TexelSize size) { return size == TexelSize::Bits16 ? 2 : 4; }

// Appends to a buffer that has room for them, since a large texture would otherwise be copied as it grows.
void appendTexels(const TexMap& map, TexelSize size, pc::Bytes& bytes) {
    const std::size_t start = bytes.size();
    bytes.resize(start + map.texels.size() * texelSize(size));
    std::uint8_t* next = bytes.data() + start;
    for (const Texel texel : map.texels) {
        if (size == TexelSize::Bits16) {
            *next++ = texel.blue;
            *next++ = texel.green << kComponentBits16 | texel.red;
        } else {
            *next++ = 0;
            *next++ = texel.blue;
            *next++ = texel.green;
            *next++ = texel.red;
        }
    }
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
        for (const Sum sum : sums)
            map.texels.push_back(texelOf(sum.red >> shift, sum.green >> shift, sum.blue >> shift));
        maps.push_back(std::move(map));
    }
    return maps;
}

pc::Bytes TEX_encode(const std::vector<TexMap>& maps, TexelSize size) {
    std::vector<std::uint32_t> offsets;  // from the payload's start
    std::size_t end = layout::kMapOffsets + sizeof(std::uint32_t) * maps.size();
    for (const TexMap& map : maps) {
        offsets.push_back(end);
        end += layout::kMapHeaderSize + map.texels.size() * texelSize(size);
    }

    pc::ByteWriter header(std::endian::big);
    header.append(pc::bytesOf(kSignatureAndVersion)).u32(kLengthOffset).u32(end);
    header.u32(size == TexelSize::Bits16 ? layout::Texels16 : layout::Texels32).u32(maps.size() - 2);
    header.u32(exponentOf(maps[0].width)).u32(exponentOf(maps[0].height));
    for (const std::uint32_t offset : offsets) header.u32(offset);

    pc::Bytes file;
    file.reserve(kPayloadOffset + end);
    file.insert(file.end(), header.bytes().begin(), header.bytes().end());
    for (std::uint32_t index = 0; index < maps.size(); ++index) {
        const std::uint32_t across = exponentOf(maps[index].width), down = exponentOf(maps[index].height);
        pc::ByteWriter mapHeader(std::endian::big);
        mapHeader.u32(across << kExponentShift | index).u32(down << kExponentShift | index).u32(across + 2);
        file.insert(file.end(), mapHeader.bytes().begin(), mapHeader.bytes().end());
        appendTexels(maps[index], size, file);
    }
    return file;
}

}  // namespace gratten
