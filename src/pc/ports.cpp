#include "pc/ports.h"

#include "pc/machine/machine.h"

namespace pc {

std::uint8_t in8(std::uint16_t port) { return spend(cost::kPort).ports.in8(port); }
std::uint16_t in16(std::uint16_t port) { return spend(cost::kPort).ports.in16(port); }
void out8(std::uint16_t port, std::uint8_t value) { spend(cost::kPort).ports.out8(port, value); }
void out16(std::uint16_t port, std::uint16_t value) { spend(cost::kPort).ports.out16(port, value); }

}  // namespace pc
