// The last stage of an output. It turns the whole sound down while it is too loud for 16 bits, which
// is kinder than clipping; anything quieter passes untouched.
#pragma once

#include <array>
#include <cstdint>

#include "boards/audio/line.h"

namespace cabinet {

class Limiter {
public:
    using Pcm = std::array<std::int16_t, audio::kBlockFrames * audio::kSides.size()>;

    Pcm toPcm(const audio::Block& block);

private:
    float excess_ = 1;  // the factor by which recent peaks passed full scale
};

}  // namespace cabinet
