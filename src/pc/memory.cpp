#include "pc/memory.h"

#include "pc/machine/machine.h"
#include "pc/timing.h"

namespace pc {
namespace {

// The BIOS's count is brought up to date only for someone who is about to look at it.
MemoryBus& busForReading(std::uint32_t address) {
    if (address - kBiosTickCountAddress < sizeof(std::uint32_t))
        machine().memory.write32(kBiosTickCountAddress, biosTicks());
    return spend(cost::kWindow).memory;
}

MemoryBus& busForBlock(std::size_t size) { return spend(cost::kWindow + cost::kBlockByte * std::int64_t(size)).memory; }

}  // namespace

std::uint8_t peek8(std::uint32_t address) { return busForReading(address).read8(address); }
std::uint16_t peek16(std::uint32_t address) { return busForReading(address).read16(address); }
std::uint32_t peek32(std::uint32_t address) { return busForReading(address).read32(address); }
void poke8(std::uint32_t address, std::uint8_t value) { spend(cost::kWindow).memory.write8(address, value); }
void poke16(std::uint32_t address, std::uint16_t value) { spend(cost::kWindow).memory.write16(address, value); }

void peekBlock(std::uint32_t address, std::span<std::uint8_t> bytes) {
    busForBlock(bytes.size()).readBlock(address, bytes);
}

void pokeBlock(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    busForBlock(bytes.size()).writeBlock(address, bytes);
}

}  // namespace pc
