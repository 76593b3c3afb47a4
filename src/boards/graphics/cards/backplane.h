// What all processor cards share: the broadcast FIFO's port, and the window on board memory.
#pragma once

#include <vector>

#include "boards/graphics/cards/processor_card.h"
#include "pc/machine/machine.h"

namespace boards::graphics {

class Backplane final : pc::PortDevice, pc::MemoryDevice {
public:
    Backplane(pc::Machine& machine, std::uint16_t broadcastPort, std::uint32_t windowAddress);

    void plug(ProcessorCard& card) { cards_.push_back(&card); }

private:
    std::uint8_t in8(std::uint16_t) override { return pc::kFloatingBus; }
    void out8(std::uint16_t, std::uint8_t) override {}
    void out16(std::uint16_t offset, std::uint16_t word) override;

    std::uint8_t read8(std::uint32_t offset) override;
    void write8(std::uint32_t offset, std::uint8_t value) override;
    std::uint16_t read16(std::uint32_t offset) override;
    void write16(std::uint32_t offset, std::uint16_t value) override;

    std::vector<ProcessorCard*> cards_;
    pc::Claim port_;
    pc::Claim window_;
};

}  // namespace boards::graphics
