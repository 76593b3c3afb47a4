// The 8390-family controller of the Ethernet card: its register pages, address filter, receive ring
// and transmitter. It raises no interrupt; a driver polls its status.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "pc/bytes.h"
#include "pc/machine/clock.h"
#include "registers/ethernet_card.h"

namespace boards {

class NetworkController {
public:
    using FrameSink = std::function<void(pc::ByteSpan)>;

    // Addresses beyond the end of `ram` wrap round to its start.
    NetworkController(pc::Clock& clock, std::span<std::uint8_t> ram, FrameSink wire);

    void reset();

    // `port` counts from the card's base port.
    std::uint8_t read(std::uint16_t port);
    void write(std::uint16_t port, std::uint8_t value);

    void receive(pc::ByteSpan frame);
    void failTransmissions(int count) { failuresToCome_ = count; }

private:
    using Page = std::array<std::uint8_t, reg::ethernet_card::kPortCount>;  // by port

    std::uint8_t readStatus(std::uint16_t port);
    void command(std::uint8_t value);
    void startTransmission();
    void finishTransmission();
    bool onTheWire() const;
    bool accepts(const reg::ethernet_card::Address& destination) const;
    void store(pc::ByteSpan frame, std::uint8_t status);
    void missFrame();
    std::uint8_t& ramAt(std::size_t address) { return ram_[address % ram_.size()]; }

    pc::Clock& clock_;
    std::span<std::uint8_t> ram_;
    FrameSink wire_;
    pc::Alarm transmissionOver_;

    Page setup_{};      // page 0 as written
    Page addresses_{};  // page 1
    std::uint8_t page_ = 0;
    bool running_ = false;
    std::uint8_t causes_ = 0;
    std::uint8_t transmitStatus_ = 0;
    std::uint8_t receiveStatus_ = 0;
    std::uint8_t framesMissed_ = 0;
    int failuresToCome_ = 0;
};

}  // namespace boards
