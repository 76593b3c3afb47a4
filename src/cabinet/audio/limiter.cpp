#include "cabinet/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cabinet {
namespace {

constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
constexpr float kRecoverySeconds = 0.2F;
constexpr float kRecoveryPerFrame = 1 - 1 / (kRecoverySeconds * audio::kSampleRate);

}  // namespace

Limiter::Pcm Limiter::toPcm(const audio::Block& block) {
    const auto& [left, right] = block;
    Pcm pcm;
    for (std::size_t i = 0; i < audio::kBlockFrames; ++i) {
        excess_ = std::max({1.0F, excess_ * kRecoveryPerFrame, std::abs(left[i]), std::abs(right[i])});
        const float scale = kFullScale / excess_;
        pcm[2 * i] = static_cast<std::int16_t>(left[i] * scale);
        pcm[2 * i + 1] = static_cast<std::int16_t>(right[i] * scale);
    }
    return pcm;
}

}  // namespace cabinet
