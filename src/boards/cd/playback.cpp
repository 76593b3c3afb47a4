#include "boards/cd/playback.h"

namespace boards::cd {

void Playback::addBlockTo(audio::Block& out, const reg::mscdex::ChannelBlock& channels) {
    const audio::Block sound = readBlock();
    skipBlock();
    for (const auto side : audio::kSides) {
        const auto [input, volume] = channels.outputs[side];
        const bool heard = input < sound.size() && !finished();
        const float gain = heard ? static_cast<float>(volume) / reg::mscdex::kFullVolume : 0;
        gains_[side].add(sound[input % sound.size()], gain, out[side]);
    }
}

// A block may straddle tracks. Data tracks are silent.
audio::Block Playback::readBlock() {
    audio::Block block{};
    for (std::size_t from = 0; from < audio::kBlockFrames;) {
        const std::uint64_t sample = next_ + from;
        const Disc::Track* track = disc_->trackAt(sample / kSamplesPerFrame);
        if (!track) break;
        const std::size_t to = std::min(audio::kBlockFrames, std::uint64_t{track->end} * kSamplesPerFrame - next_);
        if (track->file.isAudio()) {
            reader_.readAudio(track->file, sample - std::uint64_t{track->start} * kSamplesPerFrame, block, from, to);
        }
        from = to;
    }
    return block;
}

}  // namespace boards::cd
