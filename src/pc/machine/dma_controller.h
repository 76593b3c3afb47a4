// The two 8237s and their page registers. A board pulls its bytes at its own pace.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/dma.h"
#include "pc/machine/memory_bus.h"
#include "pc/machine/port_bus.h"

namespace pc {

class DmaController {
public:
    DmaController(PortBus& ports, MemoryBus& memory);
    DmaController(const DmaController&) = delete;

    // Bytes until the terminal count; 0 while the channel is masked or not set to read memory.
    std::size_t bytesWaiting(int channel) const;

    // Moves as many of those as fit, and says how many. The terminal count masks the channel.
    std::size_t fetch(int channel, std::span<std::uint8_t> bytes);

private:
    struct Channel {
        std::uint16_t address = 0, count = 0;  // in the channel's units; the count is one less than is left
        std::uint16_t baseAddress = 0, baseCount = 0;
        std::uint8_t page = 0, mode = 0;
        bool masked = true;
        bool finished = false;
    };

    struct Ports final : PortDevice {
        Ports(DmaController& controller, std::uint16_t firstPort) : owner(controller), first(firstPort) {}
        std::uint8_t in8(std::uint16_t offset) override { return owner.read(first + offset); }
        void out8(std::uint16_t offset, std::uint8_t value) override { owner.write(first + offset, value); }

        DmaController& owner;
        std::uint16_t first;
    };

    std::uint8_t read(std::uint16_t port);
    void write(std::uint16_t port, std::uint8_t value);
    int nextShift(int channel);
    std::uint8_t takeStatus(int firstChannel);

    MemoryBus& memory_;
    std::array<Channel, dma::kChannels> channels_;
    std::array<bool, 2> highByteNext_{};
    std::array<Ports, 3> ports_;
    std::vector<Claim> claims_;
};

}  // namespace pc
