// The texture file (.tex): a bitmap cut down to powers of two, alone or with its mipmaps.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/bytes.h"

namespace gratten {

struct Texel {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct TexMap {
    std::uint32_t width = 0, height = 0;
    std::vector<Texel> texels;  // row after row
};

enum class TexelSize { Bits32, Bits16 };

// The most texels of a map: any sum of this many components still fits 32 bits.
constexpr std::uint64_t kMaxTexels = 1 << 24;

// Map 0 is the top left part of the bitmap. With `mipmaps`, ever smaller maps follow, down to one texel.
std::vector<TexMap> TEX_make_maps(const TexMap& bitmap, TexelSize size, bool mipmaps);

// The bytes of the file, for maps that were made with the same texel size.
pc::Bytes TEX_encode(const std::vector<TexMap>& maps, TexelSize size);

}  // namespace gratten
