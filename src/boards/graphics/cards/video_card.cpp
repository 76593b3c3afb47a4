#include "boards/graphics/cards/video_card.h"

namespace boards::graphics {

using namespace reg::video_card;

VideoCard::VideoCard(pc::PortBus& ports, std::uint16_t firstPort) : ports_(ports.claim(firstPort, kPortCount, *this)) {}

std::uint8_t VideoCard::in8(std::uint16_t offset) {
    if (offset == ClockPort) return clockRegister_;
    if (offset == DevicePort) return deviceRegister_;
    if (offset == DpramPage) return page_;
    if (offset < DpramData || device() > LineTable) return pc::kFloatingBus;

    if (device() >= Hsync0) return dpramByte(offset) | faults.stuckDpramBits;
    return ramdacs_[device()].read(offset) | (offset == PaletteData ? faults.stuckPaletteBits : 0);
}

void VideoCard::out8(std::uint16_t offset, std::uint8_t value) {
    if (offset == ClockPort) clockRegister_ = value;
    if (offset == DevicePort) deviceRegister_ = value;
    if (offset == DpramPage) page_ = value;
    if (offset < DpramData || device() > LineTable) return;

    if (device() >= Hsync0)
        dpramByte(offset) = value;
    else
        ramdacs_[device()].write(offset, value);
}

std::uint8_t& VideoCard::dpramByte(std::uint16_t port) {
    Bank& bank = tables_[device() - Hsync0][(deviceRegister_ & bankBit(device())) != 0];
    return bank[(page_ * kDpramPageSize + port - DpramData) % kDpramSize];
}

}  // namespace boards::graphics
