#include "cabinet/audio/seat_mixer.h"

namespace cabinet {
namespace {

using Mixer = boards::FormatMixer;

struct Cable {
    audio::Block SeatMixer::Inputs::*from;
    Mixer::Source to;
};

constexpr std::array kCables = {
    Cable{&SeatMixer::Inputs::effects, Mixer::Source::Fx},
    Cable{&SeatMixer::Inputs::music, Mixer::Source::Cd},
    Cable{&SeatMixer::Inputs::auxiliary, Mixer::Source::Aux1},
};

void foldToMono(audio::Block& block) {
    auto& [left, right] = block;
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = right[i] = (left[i] + right[i]) / 2;
}

}  // namespace

SeatMixer::Outputs SeatMixer::mix(const Inputs& inputs, const boards::FormatCard& card) {
    static_assert(kCables.size() == kInputs);
    Outputs out{};
    bool headsetInUse = false;
    for (std::size_t i = 0; i < kCables.size(); ++i) {
        for (const auto side : audio::kSides) {
            const auto channel = side == audio::Left ? Mixer::Channel::Left : Mixer::Channel::Right;
            const float headset = card.mixer().gain(kCables[i].to, Mixer::Output::Headset, channel);
            const float external = card.mixer().gain(kCables[i].to, Mixer::Output::External, channel);
            const audio::Channel& sound = (inputs.*kCables[i].from)[side];
            toHeadset_[i][side].add(sound, headset, out.headset[side]);
            toExternal_[i][side].add(sound, external, out.external[side]);
            headsetInUse |= headset > 0;
        }
    }
    if (card.headsetMono()) foldToMono(out.headset);

    out.monitor = out.headset;
    for (const auto side : audio::kSides) {
        externalToMonitor_[side].add(out.external[side], headsetInUse ? 0 : 1, out.monitor[side]);
    }
    return out;
}

}  // namespace cabinet
