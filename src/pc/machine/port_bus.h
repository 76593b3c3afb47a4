// The I/O address space, from the boards' side.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/machine/claim.h"

namespace pc {

inline constexpr std::uint8_t kFloatingBus = 0xFF;
inline constexpr std::uint16_t kFloatingWord = kFloatingBus << 8 | kFloatingBus;

// Offsets count from the first port claimed. To a board that has only the byte calls, a word
// access is two byte accesses, the low one first.
class PortDevice {
public:
    virtual std::uint8_t in8(std::uint16_t offset) = 0;
    virtual void out8(std::uint16_t offset, std::uint8_t value) = 0;
    virtual std::uint16_t in16(std::uint16_t offset);
    virtual void out16(std::uint16_t offset, std::uint16_t value);

protected:
    ~PortDevice() = default;
};

class PortBus {
public:
    static constexpr int kPorts = 0x400;  // boards decode ten address lines; nothing answers above

    PortBus();
    PortBus(const PortBus&) = delete;

    // Throws std::logic_error if one of the ports is taken.
    Claim claim(std::uint16_t first, std::uint16_t count, PortDevice& device);

    std::uint8_t in8(std::uint16_t port) { return slot(port).device->in8(slot(port).offset); }
    std::uint16_t in16(std::uint16_t port) { return slot(port).device->in16(slot(port).offset); }
    void out8(std::uint16_t port, std::uint8_t value) { slot(port).device->out8(slot(port).offset, value); }
    void out16(std::uint16_t port, std::uint16_t value) { slot(port).device->out16(slot(port).offset, value); }

private:
    struct Slot {
        PortDevice* device;
        std::uint16_t offset;
    };

    const Slot& slot(std::uint16_t port) const { return slots_[port < kPorts ? port : kPorts]; }

    std::vector<Slot> slots_;
};

}  // namespace pc
