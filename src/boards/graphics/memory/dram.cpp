#include "boards/graphics/memory/dram.h"

namespace boards::graphics {

void Dram::write16(std::uint32_t address, std::uint16_t value) {
    bytes_[address] = value >> 8;
    bytes_[address + 1] = value;
    lastWrites_[address / kPageSize] = ++writeCount_;
}

void Dram::write32(std::uint32_t address, std::uint32_t value) {
    write16(address, value >> 16);
    write16(address + 2, value);
}

pc::ByteSpan Dram::from(std::uint32_t address) const {
    return pc::ByteSpan(bytes_.get(), kSize).subspan(std::min(address, kSize));
}

std::span<std::uint8_t> Dram::modify(std::uint32_t address, std::uint32_t size) {
    ++writeCount_;
    for (std::uint32_t page = address / kPageSize; page * kPageSize < address + size; ++page)
        lastWrites_[page] = writeCount_;
    return {bytes_.get() + address, size};
}

bool Dram::writtenSince(std::uint64_t writeCount, std::uint32_t address, std::uint32_t size) const {
    const std::uint32_t end = std::min(address + size, kSize);
    for (std::uint32_t page = address / kPageSize; page * kPageSize < end; ++page)
        if (lastWrites_[page] > writeCount) return true;
    return false;
}

}  // namespace boards::graphics
