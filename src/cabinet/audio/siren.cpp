#include "cabinet/audio/siren.h"

#include <cmath>
#include <utility>

namespace cabinet {
namespace {

constexpr double kLowHertz = 700;
constexpr double kHighHertz = 1400;
constexpr double kSweepsPerSecond = 2;
constexpr float kLevel = 0.4F;

// 0 at a whole turn, 1 at a half.
double triangle(double turns) { return 1 - std::abs(2 * turns - 1); }

void advance(double& turns, double hertz) { turns = std::fmod(turns + hertz / audio::kSampleRate, 1.0); }

}  // namespace

audio::Channel Siren::nextBlock(bool sounding) {
    audio::Channel out{};
    if (!std::exchange(wasSounding_, sounding) && !sounding) return out;

    audio::Channel tone;
    for (float& sample : tone) {
        advance(sweep_, kSweepsPerSecond);
        advance(phase_, std::lerp(kLowHertz, kHighHertz, triangle(sweep_)));
        sample = static_cast<float>(2 * triangle(phase_) - 1);
    }
    gain_.add(tone, sounding ? kLevel : 0, out);
    return out;
}

}  // namespace cabinet
