// The standard video card: a RAMDAC for each of two buses, and five timing tables in two banks of dual-port RAM.
// The tables hold what they are given; there is no analogue signal for them to time.
#pragma once

#include "boards/graphics/cards/ramdac.h"
#include "boards/graphics/faults.h"
#include "pc/machine/port_bus.h"

namespace boards::graphics {

class VideoCard final : pc::PortDevice {
public:
    VideoCard(pc::PortBus& ports, std::uint16_t firstPort);

    const Ramdac& ramdac(int bus) const { return ramdacs_.at(bus); }

    VideoCardFaults faults;

private:
    using Bank = std::array<std::uint8_t, reg::video_card::kDpramSize>;

    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;

    unsigned device() const { return deviceRegister_ & reg::video_card::kDeviceBits; }
    std::uint8_t& dpramByte(std::uint16_t port);

    std::array<Ramdac, 2> ramdacs_;
    std::array<std::array<Bank, 2>, reg::video_card::kDpramTables> tables_{};
    std::uint8_t clockRegister_ = 0;
    std::uint8_t deviceRegister_ = 0;
    std::uint8_t page_ = 0;
    pc::Claim ports_;
};

}  // namespace boards::graphics
