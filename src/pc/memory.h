// The first megabyte by linear address: DOS memory, the BIOS's data, text memory and the boards'
// windows. Values are little-endian; an address with nothing behind it reads all ones.
#pragma once

#include <cstdint>
#include <span>

namespace pc {

inline constexpr std::uint32_t kBiosTickCountAddress = 0x46C;  // 32 bits, 18.2 ticks a second since midnight
inline constexpr std::uint32_t kTextMemoryAddress = 0xB8000;
inline constexpr std::uint32_t kRomDateAddress = 0xFFFF5;  // eight characters, mm/dd/yy

std::uint8_t peek8(std::uint32_t address);
std::uint16_t peek16(std::uint32_t address);
std::uint32_t peek32(std::uint32_t address);
void poke8(std::uint32_t address, std::uint8_t value);
void poke16(std::uint32_t address, std::uint16_t value);

void peekBlock(std::uint32_t address, std::span<std::uint8_t> bytes);
void pokeBlock(std::uint32_t address, std::span<const std::uint8_t> bytes);

}  // namespace pc
