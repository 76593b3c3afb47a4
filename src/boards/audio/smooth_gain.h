// For the audio line: a volume that glides to each new value over one block, because a step would click.
#pragma once

#include "boards/audio/line.h"

namespace audio {

class SmoothGain {
public:
    void add(const Channel& in, float target, Channel& out) {
        if (gain_ == 0 && target == 0) return;
        const float from = gain_;
        const float slope = (target - from) / kBlockFrames;
        // Each frame reads both arguments before it writes, so the loop may be vectorised even if they are one.
#pragma GCC ivdep
        for (int i = 0; i < static_cast<int>(kBlockFrames); ++i) {
            out[i] = out[i] + in[i] * (from + slope * static_cast<float>(i + 1));
        }
        gain_ = target;
    }

private:
    float gain_ = 0;
};

}  // namespace audio
