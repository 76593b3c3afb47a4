// The Mitsumi CD drive's one port: commands go in, and each is answered by a status byte.
#pragma once

#include <cstdint>

namespace reg::mitsumi {

enum Command : std::uint8_t {
    GetStatus = 0x40,
    Reset = 0x60,
    Pause = 0x70,
    Play = 0xC0,  // then the start and the end: minutes, seconds and frames in BCD, lead-in included
    Stop = 0xF0,  // not answered
};

enum Status : std::uint8_t {
    CommandFailed = 0x01,
    AudioBusy = 0x02,
    Spinning = 0x08,
    DiscChanged = 0x20,
    DiscReady = 0x40,
    NoDisc = 0x80,
};
inline constexpr std::uint8_t kPlaying = AudioBusy | Spinning;
inline constexpr std::uint8_t kNoStatus = 0xFF;

constexpr std::uint8_t toBcd(std::uint32_t value) { return static_cast<std::uint8_t>(value / 10 << 4 | value % 10); }
constexpr std::uint32_t fromBcd(std::uint8_t bcd) { return (bcd >> 4) * 10U + (bcd & 0x0FU); }

}  // namespace reg::mitsumi
