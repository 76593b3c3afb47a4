// The I/O ports. An access takes a microsecond; a port that no board answers reads all ones.
#pragma once

#include <cstdint>

namespace pc {

std::uint8_t in8(std::uint16_t port);
std::uint16_t in16(std::uint16_t port);
void out8(std::uint16_t port, std::uint8_t value);
void out16(std::uint16_t port, std::uint16_t value);

}  // namespace pc
