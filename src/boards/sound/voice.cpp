#include "boards/sound/voice.h"

#include <algorithm>
#include <cmath>

namespace boards::sound {
namespace {

constexpr double kSemitonesPerOctave = 12;

}  // namespace

void Voice::addBlockTo(audio::Block& out, double semitones, Gains gains) {
    const audio::Position stride = step(semitones);
    const float* samples = sample_->padded.data();
    audio::Channel mono;
    std::size_t frame = 0;
    while (frame < mono.size() && wrap()) {
        const std::size_t untilEnd = (sample_->end - position_ + stride - 1) / stride;
        const std::size_t last = std::min(mono.size(), frame + untilEnd);
        audio::Position position = position_;  // kept in a register, which the member is not
        for (; frame < last; ++frame, position += stride) mono[frame] = audio::interpolate(samples, position);
        position_ = position;
    }
    std::fill(mono.begin() + frame, mono.end(), 0.0F);  // after the end of a sample that doesn't loop
    for (const auto side : audio::kSides) gains_[side].add(mono, released_ ? 0 : gains[side], out[side]);
    finished_ = released_ || !wrap();
}

void Voice::skipBlock(double semitones) {
    position_ += step(semitones) * audio::kBlockFrames;
    finished_ = released_ || !wrap();
}

audio::Position Voice::step(double semitones) const {
    const double rate = sample_->rate * std::exp2(semitones / kSemitonesPerOctave);
    return std::max<audio::Position>(1, std::llround(rate / audio::kSampleRate * audio::kOneSample));
}

// Brings a position past the end back into the loop. False when there is nothing left to play.
bool Voice::wrap() {
    if (position_ < sample_->end) return true;
    if (sample_->loopLength == 0) return false;
    position_ = sample_->end - sample_->loopLength + (position_ - sample_->end) % sample_->loopLength;
    return true;
}

}  // namespace boards::sound
