// The audio line, which is no board: the sound that the sound card and the CD drive send along the pod's cables to
// the cabinet, in blocks of 44.1 kHz stereo with full scale at 1.
#pragma once

#include <array>
#include <cstddef>

namespace audio {

inline constexpr int kSampleRate = 44100;

// 2.9 ms. What a board is told takes effect with its next block.
inline constexpr std::size_t kBlockFrames = 128;

enum Side : std::size_t { Left, Right };
inline constexpr std::array kSides = {Left, Right};

using Channel = std::array<float, kBlockFrames>;
using Block = std::array<Channel, kSides.size()>;

// A board with a line output. Exactly one of the two functions is called for each block of time.
class Source {
public:
    virtual ~Source() = default;

    virtual void addBlockTo(Block& out) = 0;
    virtual void skipBlock() = 0;  // nobody is listening
};

}  // namespace audio
