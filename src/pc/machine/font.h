// The VGA card's character sets: a byte a row, the leftmost pixel in bit 7.
#pragma once

#include <cstdint>

namespace pc {

extern const std::uint8_t kFont8x16[256][16];
extern const std::uint8_t kFont8x8[256][8];

// Whether a row of a glyph is inked in the column, which counts from 0 at the left.
constexpr bool isInked(std::uint8_t row, int column) { return row << column & 0x80; }

}  // namespace pc
