// A processor card's main memory. It remembers when each page was last written, so that the kernel can keep decoded
// copies of what lies in it.
#pragma once

#include <span>
#include <vector>

#include "boards/graphics/memory/zeroed_array.h"
#include "pc/bytes.h"
#include "registers/processor_card.h"

namespace boards::graphics {

class Dram {
public:
    static constexpr std::uint32_t kSize = reg::processor_card::kDramSize;

    // These four take addresses that are known to be inside.
    std::uint16_t read16(std::uint32_t address) const { return bytes_[address] << 8 | bytes_[address + 1]; }
    std::uint32_t read32(std::uint32_t address) const { return read16(address) * 0x10000u + read16(address + 2); }
    void write16(std::uint32_t address, std::uint16_t value);
    void write32(std::uint32_t address, std::uint32_t value);

    // Everything from any address to the end of memory.
    pc::ByteSpan from(std::uint32_t address) const;

    // The same for an object's block: nothing, unless the address is in the heap.
    pc::ByteSpan block(std::uint32_t address) const {
        return address >= reg::processor_card::kHeapStart ? from(address) : pc::ByteSpan{};
    }

    // Bytes that the caller is about to write; they must be inside.
    std::span<std::uint8_t> modify(std::uint32_t address, std::uint32_t size);

    // Writes are remembered by the page: true if any page that the bytes touch has been written since.
    std::uint64_t writeCount() const { return writeCount_; }
    bool writtenSince(std::uint64_t writeCount, std::uint32_t address, std::uint32_t size) const;

    static constexpr std::uint32_t kPageSize = 0x1000;
    static constexpr std::uint32_t pageEnd(std::uint32_t address) { return (address / kPageSize + 1) * kPageSize; }

private:
    ZeroedArray<std::uint8_t> bytes_ = makeZeroedArray<std::uint8_t>(kSize);
    std::vector<std::uint64_t> lastWrites_ = std::vector<std::uint64_t>(kSize / kPageSize);
    std::uint64_t writeCount_ = 0;
};

}  // namespace boards::graphics
