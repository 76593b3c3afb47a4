// The pod's Ethernet card: a 16-bit board of revision 2, without an interface chip, with 16 KB of
// shared memory. It never hears its own frames.
#pragma once

#include <array>
#include <cstdint>

#include "boards/ethernet/network_controller.h"
#include "pc/machine/machine.h"

namespace boards {

class EthernetCard final : private pc::PortDevice, private pc::MemoryDevice {
public:
    static constexpr std::uint16_t kPort = 0x280;
    static constexpr std::uint32_t kWindow = 0xD0000;
    static constexpr std::uint32_t kRamBytes = 0x4000;

    // The station address is 00 00 C0 50 NN 00, NN being the node number.
    explicit EthernetCard(pc::Machine& machine, int node = 1);

    // The socket for the cable. A frame is handed over at the moment its last bit leaves.
    NetworkController::FrameSink onFrameSent;
    void receive(pc::ByteSpan frame) { controller_.receive(frame); }

    // The next `count` transmissions end in a collision, and reach nobody.
    void failTransmissions(int count) { controller_.failTransmissions(count); }

private:
    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;
    std::uint8_t read8(std::uint32_t offset) override;
    void write8(std::uint32_t offset, std::uint8_t value) override;
    bool memoryEnabled() const { return control_ & reg::ethernet_card::MemoryEnable; }

    std::array<std::uint8_t, reg::ethernet_card::kRomBytes> rom_;
    std::array<std::uint8_t, kRamBytes> ram_{};
    std::uint8_t control_ = 0;
    std::uint8_t config_ = reg::ethernet_card::SixteenBitSlot;
    NetworkController controller_;
    pc::Claim ports_;
    pc::Claim window_;
};

}  // namespace boards
