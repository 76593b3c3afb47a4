// The anti-theft siren: a tone that sweeps up and down twice a second.
#pragma once

#include "boards/audio/line.h"
#include "boards/audio/smooth_gain.h"

namespace cabinet {

class Siren {
public:
    audio::Channel nextBlock(bool sounding);

private:
    audio::SmoothGain gain_;
    bool wasSounding_ = false;
    double sweep_ = 0;  // both in turns
    double phase_ = 0;
};

}  // namespace cabinet
