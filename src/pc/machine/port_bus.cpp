#include "pc/machine/port_bus.h"

#include <algorithm>
#include <stdexcept>

#include "pc/format.h"

namespace pc {
namespace {

struct Nobody final : PortDevice {
    std::uint8_t in8(std::uint16_t) override { return kFloatingBus; }
    void out8(std::uint16_t, std::uint8_t) override {}
};

constinit Nobody nobody;

}  // namespace

std::uint16_t PortDevice::in16(std::uint16_t offset) {
    const std::uint8_t low = in8(offset);
    return in8(offset + 1) << 8 | low;
}

void PortDevice::out16(std::uint16_t offset, std::uint16_t value) {
    out8(offset, value);
    out8(offset + 1, value >> 8);
}

PortBus::PortBus() : slots_(kPorts + 1, {&nobody, 0}) {}

Claim PortBus::claim(std::uint16_t first, std::uint16_t count, PortDevice& device) {
    for (int port = first; port < first + count; ++port)
        if (port >= kPorts || slots_[port].device != &nobody)
            throw std::logic_error(format("port 0x%X is not free", port));
    for (std::uint16_t offset = 0; offset < count; ++offset) slots_[first + offset] = {&device, offset};
    return Claim([this, first, count] { std::fill_n(slots_.begin() + first, count, Slot{&nobody, 0}); });
}

}  // namespace pc
