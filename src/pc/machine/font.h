// The VGA card's character sets: a byte a row, the leftmost pixel in bit 7.
#pragma once

#include <cstdint>

namespace pc {

extern const std::uint8_t kFont8x16[256][16];
extern const std::uint8_t kFont8x8[256][8];

}  // namespace pc
