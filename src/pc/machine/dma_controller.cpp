#include "pc/machine/dma_controller.h"

#include <algorithm>

namespace pc {
namespace {

constexpr std::uint8_t kDirectionBits = dma::ToMemory | dma::FromMemory;

struct PortRange {
    std::uint16_t first, count;
};
constexpr PortRange kByteController{0x00, 0x10}, kPageRegisters{0x80, 0x10}, kWordController{0xC0, 0x20};

std::size_t unitSize(int channel) { return dma::movesWords(channel) ? 2 : 1; }

void setByte(std::uint16_t& word, int shift, std::uint8_t value) { word = (word & ~(0xFF << shift)) | value << shift; }

}  // namespace

DmaController::DmaController(PortBus& ports, MemoryBus& memory)
    : memory_(memory),
      ports_{{{*this, kByteController.first}, {*this, kPageRegisters.first}, {*this, kWordController.first}}} {
    auto device = ports_.begin();
    for (const PortRange range : {kByteController, kPageRegisters, kWordController})
        claims_.push_back(ports.claim(range.first, range.count, *device++));
}

std::size_t DmaController::bytesWaiting(int number) const {
    if (number < 0 || number >= dma::kChannels) return 0;
    const Channel& channel = channels_[number];
    if (channel.masked || (channel.mode & kDirectionBits) != dma::FromMemory) return 0;
    return (channel.count + 1) * unitSize(number);
}

// The address counter doesn't carry into the page, so a transfer wraps round within it.
std::size_t DmaController::fetch(int number, std::span<std::uint8_t> bytes) {
    const std::size_t unit = unitSize(number);
    const std::size_t total = std::min(bytesWaiting(number), bytes.size() / unit * unit);
    for (std::size_t moved = 0; moved < total; moved += unit) {
        Channel& channel = channels_[number];
        const std::uint32_t page = channel.page & ~(unit - 1);
        memory_.readBlock((page << 16) + channel.address++ * unit, bytes.subspan(moved, unit));
        if (channel.count-- != 0) continue;
        channel.finished = true;
        channel.masked = !(channel.mode & dma::AutoInitialise);
        if (!channel.masked)
            std::tie(channel.address, channel.count) = std::pair(channel.baseAddress, channel.baseCount);
    }
    return total;
}

int DmaController::nextShift(int channel) {
    bool& high = highByteNext_[channel / dma::kChannelsEach];
    return std::exchange(high, !high) ? 8 : 0;
}

std::uint8_t DmaController::takeStatus(int firstChannel) {
    std::uint8_t status = 0;
    for (int i = 0; i < dma::kChannelsEach; ++i)
        status |= std::exchange(channels_[firstChannel + i].finished, false) << i;
    return status;
}

std::uint8_t DmaController::read(std::uint16_t port) {
    for (int number = 0; number < dma::kChannels; ++number) {
        const dma::ChannelPorts& ports = dma::kPorts[number];
        const Channel& channel = channels_[number];
        if (port == ports.address) return channel.address >> nextShift(number);
        if (port == ports.count) return channel.count >> nextShift(number);
        if (port == ports.page) return channel.page;
        if (port == ports.status) return takeStatus(number);
    }
    return kFloatingBus;
}

void DmaController::write(std::uint16_t port, std::uint8_t value) {
    for (int number = 0; number < dma::kChannels; ++number) {
        const dma::ChannelPorts& ports = dma::kPorts[number];
        Channel& channel = channels_[number];
        const bool named = (value & dma::kChannelBits) == number % dma::kChannelsEach;
        if (port == ports.address) {
            setByte(channel.baseAddress, nextShift(number), value);
            channel.address = channel.baseAddress;
        }
        if (port == ports.count) {
            setByte(channel.baseCount, nextShift(number), value);
            channel.count = channel.baseCount;
        }
        if (port == ports.page) channel.page = value;
        if (port == ports.mode && named) channel.mode = value;
        if (port == ports.mask && named) channel.masked = value & dma::kMaskChannel;
        if (port == ports.flipFlop) highByteNext_[number / dma::kChannelsEach] = false;
    }
}

}  // namespace pc
