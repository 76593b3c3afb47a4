// Carries one seat's sound along the routes that its format card has been given. The microphones and
// AUX2 have nothing plugged in.
#pragma once

#include <array>

#include "boards/audio/line.h"
#include "boards/audio/smooth_gain.h"
#include "boards/format/format_card.h"

namespace cabinet {

class SeatMixer {
public:
    struct Inputs {
        audio::Block effects;
        audio::Block music;
        audio::Block auxiliary;
    };

    struct Outputs {
        audio::Block headset;
        audio::Block external;
        audio::Block monitor;  // the headset, plus the external output while the headset is not in use
    };

    Outputs mix(const Inputs& inputs, const boards::FormatCard& card);

private:
    using StereoGain = std::array<audio::SmoothGain, audio::kSides.size()>;
    static constexpr std::size_t kInputs = 3;

    std::array<StereoGain, kInputs> toHeadset_;
    std::array<StereoGain, kInputs> toExternal_;
    StereoGain externalToMonitor_;
};

}  // namespace cabinet
