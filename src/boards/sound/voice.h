// One sample being played.
#pragma once

#include <array>
#include <memory>

#include "boards/audio/line.h"
#include "boards/audio/smooth_gain.h"
#include "boards/sound/sample.h"

namespace boards::sound {

class Voice {
public:
    using Gains = std::array<float, audio::kSides.size()>;

    explicit Voice(std::shared_ptr<const Sample> sample) : sample_(std::move(sample)), position_(sample_->start) {}

    // `semitones` is the distance from the base note.
    void addBlockTo(audio::Block& out, double semitones, Gains gains);
    void skipBlock(double semitones);

    // The voice dies away during its next block.
    void release() { released_ = true; }
    bool released() const { return released_; }
    bool finished() const { return finished_; }

private:
    audio::Position step(double semitones) const;
    bool wrap();

    std::shared_ptr<const Sample> sample_;  // outlives a reload of its number
    audio::Position position_;
    std::array<audio::SmoothGain, audio::kSides.size()> gains_;
    bool released_ = false;
    bool finished_ = false;
};

}  // namespace boards::sound
