#include "cabinet/audio/audio_path.h"

#include <algorithm>

namespace cabinet {
namespace {

using SampleTime = std::chrono::duration<std::int64_t, std::ratio<1, audio::kSampleRate>>;

const audio::Block& select(AudioOutput output, const SeatMixer::Outputs& first, const SeatMixer::Outputs& second) {
    switch (output) {
        case AudioOutput::Headset1: return first.headset;
        case AudioOutput::Headset2: return second.headset;
        case AudioOutput::Seat1: return first.monitor;
        case AudioOutput::Seat2: return second.monitor;
        case AudioOutput::Speaker: break;
    }
    return first.external;
}

SeatMixer::Inputs inputsOf(const AudioPath::Seat& seat) {
    SeatMixer::Inputs inputs{};
    seat.soundCard.output().addBlockTo(inputs.effects);
    seat.drive.addBlockTo(inputs.music);
    return inputs;
}

}  // namespace

AudioPath::AudioPath(pc::Clock& clock, Seat first, Seat second)
    : seats_{first, second}, start_(clock.now()), alarm_(clock, [this] {
          awaitNextBlock();
          taps_.empty() ? skipBlock() : mixBlock();
      }) {
    awaitNextBlock();
}

pc::Claim AudioPath::listen(AudioOutput output, Listener listener) {
    const auto tap = taps_.insert(taps_.end(), {output, std::move(listener), {}});
    return pc::Claim([this, tap] { taps_.erase(tap); });
}

// A block is not a whole number of nanoseconds, so a fixed period would drift.
void AudioPath::awaitNextBlock() {
    const SampleTime end(++blocks_ * static_cast<std::int64_t>(audio::kBlockFrames));
    alarm_.setAt(start_ + std::chrono::duration_cast<pc::Duration>(end));
}

void AudioPath::skipBlock() {
    for (const Seat& seat : seats_) {
        seat.soundCard.output().skipBlock();
        seat.drive.skipBlock();
    }
}

void AudioPath::mixBlock() {
    const auto second = mixers_[1].mix(inputsOf(seats_[1]), seats_[1].formatCard);
    auto firstInputs = inputsOf(seats_[0]);
    firstInputs.auxiliary = second.external;
    const auto first = mixers_[0].mix(firstInputs, seats_[0].formatCard);
    const audio::Channel siren =
        siren_.nextBlock(std::ranges::any_of(seats_, [](const Seat& seat) { return seat.formatCard.sirenSounding(); }));

    for (Tap& tap : taps_) {
        audio::Block heard = select(tap.output, first, second);
        for (auto& side : heard) std::ranges::transform(side, siren, side.begin(), std::plus{});
        tap.listener(tap.limiter.toPcm(heard));
    }
}

}  // namespace cabinet
