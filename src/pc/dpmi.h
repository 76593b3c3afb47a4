// The DOS extender's services: memory below one megabyte, descriptors and the way into real mode.
#pragma once

#include <cstdint>
#include <optional>

namespace pc {

struct RealPointer {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;

    constexpr std::uint32_t linear() const { return segment * 16u + offset; }
    bool operator==(const RealPointer&) const = default;
};

struct RealRegisters {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0;
    bool carry = false;
};

struct DosBlock {
    std::uint16_t segment = 0;
    std::uint16_t selector = 0;

    constexpr std::uint32_t linear() const { return segment * 16u; }
};

inline constexpr std::uint32_t kParagraphBytes = 16;

namespace dpmi {

std::optional<std::uint16_t> allocateDescriptor();                    // 0000h
bool freeDescriptor(std::uint16_t selector);                          // 0001h
std::optional<std::uint32_t> segmentBase(std::uint16_t selector);     // 0006h
bool setSegmentBase(std::uint16_t selector, std::uint32_t base);      // 0007h
bool setSegmentLimit(std::uint16_t selector, std::uint32_t limit);    // 0008h
std::optional<DosBlock> allocateDosMemory(std::uint32_t paragraphs);  // 0100h
bool freeDosMemory(std::uint16_t selector);                           // 0101h
RealPointer realVector(std::uint8_t number);                          // 0200h
void setRealVector(std::uint8_t number, RealPointer handler);         // 0201h
std::uint32_t largestFreeBlock();                                     // 0500h; bytes
bool lockRegion(std::uint32_t address, std::uint32_t size);           // 0600h
bool unlockRegion(std::uint32_t address, std::uint32_t size);         // 0601h

// 0300h. An interrupt that no resident program serves leaves the registers as they were.
void realInterrupt(std::uint8_t number, RealRegisters& registers);

}  // namespace dpmi
}  // namespace pc
