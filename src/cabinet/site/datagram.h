// What pods send each other, little-endian:
//
//     "PODN", kind (8 bits), step number (32), count of frames (16)
//     for each frame: nanoseconds into the step (32), length (16), the Ethernet frame
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/bytes.h"
#include "pc/machine/clock.h"

namespace cabinet {

// How far the clocks of pods in step move between exchanges, and so how long a frame takes to arrive.
// Shorter costs the host more; this is still a fifth of a video field.
inline constexpr pc::Duration kStep = std::chrono::milliseconds(4);

struct TimedFrame {
    pc::Duration time{};
    pc::Bytes bytes;
};

struct Datagram {
    enum class Kind : std::uint8_t {
        Loose,     // from a free-running pod
        Step,      // all that a pod sent during one step
        LastStep,  // the same, from a pod that has ended
    };

    Kind kind = Kind::Loose;
    std::uint32_t step = 0;
    std::vector<TimedFrame> frames;
};

pc::Bytes encode(const Datagram& datagram);
std::optional<Datagram> decode(pc::ByteSpan bytes);

}  // namespace cabinet
