// The sound of one play of a stretch of disc, which fades in and out too fast to hear as a fade.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "boards/audio/smooth_gain.h"
#include "boards/cd/disc.h"
#include "registers/mscdex.h"

namespace boards::cd {

class Playback {
public:
    // Both positions count samples of 44.1 kHz from the start of the disc.
    Playback(std::shared_ptr<const Disc> disc, std::uint64_t start, std::uint64_t end)
        : disc_(std::move(disc)), next_(start), end_(end) {}

    void addBlockTo(audio::Block& out, const reg::mscdex::ChannelBlock& channels);
    void skipBlock() { next_ += audio::kBlockFrames; }

    // Makes the next block the last.
    void cut() { end_ = std::min(end_, next_ + audio::kBlockFrames); }
    bool finished() const { return next_ >= end_; }

private:
    audio::Block readBlock();

    std::shared_ptr<const Disc> disc_;
    std::uint64_t next_;
    std::uint64_t end_;
    TrackReader reader_;
    std::array<audio::SmoothGain, audio::kSides.size()> gains_;
};

}  // namespace boards::cd
