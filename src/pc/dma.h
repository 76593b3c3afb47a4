// The registers of the two 8237 DMA controllers. Channels 0 to 3 move bytes, 5 to 7 move words,
// and 4 joins the controllers.
#pragma once

#include <array>
#include <cstdint>

namespace pc::dma {

struct ChannelPorts {
    std::uint16_t address, count, page;  // address and count take two writes, low byte first
    std::uint16_t status, mask, mode, flipFlop;
};

inline constexpr int kChannels = 8;
inline constexpr int kChannelsEach = 4;

inline constexpr std::array<ChannelPorts, kChannels> kPorts{{
    {0x00, 0x01, 0x87, 0x08, 0x0A, 0x0B, 0x0C},
    {0x02, 0x03, 0x83, 0x08, 0x0A, 0x0B, 0x0C},
    {0x04, 0x05, 0x81, 0x08, 0x0A, 0x0B, 0x0C},
    {0x06, 0x07, 0x82, 0x08, 0x0A, 0x0B, 0x0C},
    {0xC0, 0xC2, 0x8F, 0xD0, 0xD4, 0xD6, 0xD8},
    {0xC4, 0xC6, 0x8B, 0xD0, 0xD4, 0xD6, 0xD8},
    {0xC8, 0xCA, 0x89, 0xD0, 0xD4, 0xD6, 0xD8},
    {0xCC, 0xCE, 0x8A, 0xD0, 0xD4, 0xD6, 0xD8},
}};

inline constexpr std::uint8_t kChannelBits = 0x03;  // of the mask and mode registers
inline constexpr std::uint8_t kMaskChannel = 0x04;

enum Mode : std::uint8_t {
    ToMemory = 0x04,
    FromMemory = 0x08,
    AutoInitialise = 0x10,
    Single = 0x40,
};

constexpr bool movesWords(int channel) { return channel >= kChannelsEach; }

}  // namespace pc::dma
