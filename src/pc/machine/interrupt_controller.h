// The two 8259s and the processor's side of an interrupt: the flag and the vectors.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "pc/interrupts.h"
#include "pc/machine/clock.h"
#include "pc/machine/port_bus.h"

namespace pc {

class InterruptController {
public:
    InterruptController(PortBus& ports, Clock& clock);

    // A rising edge on line 0 to 15. It is remembered until served, which is never within this call.
    void raise(int line);

    void setEnabled(bool enabled);

    std::array<InterruptHandler, 256> vectors{};

private:
    struct Chip final : PortDevice {
        Chip(Alarm& alarm, std::uint8_t initialMask) : delivery(alarm), mask(initialMask) {}
        std::uint8_t in8(std::uint16_t offset) override;
        void out8(std::uint16_t offset, std::uint8_t value) override;
        std::optional<int> mostUrgent(std::uint8_t alsoRequested = 0) const;
        void acknowledge(int line);

        Alarm& delivery;
        std::uint8_t mask;
        std::uint8_t requested = 0;
        std::uint8_t inService = 0;
    };

    void deliver();
    std::optional<int> takeRequest();

    Alarm delivery_;
    Chip master_, slave_;
    Claim masterPorts_, slavePorts_;
    bool enabled_ = true;
};

}  // namespace pc
