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
        Channel sum;  // apart from both arguments, which lets the loop be vectorised
        for (int i = 0; i < static_cast<int>(kBlockFrames); ++i) {
            sum[i] = out[i] + in[i] * (from + slope * static_cast<float>(i + 1));
        }
        out = sum;
        gain_ = target;
    }

private:
    float gain_ = 0;
};

}  // namespace audio
