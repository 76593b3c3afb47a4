// Every twenty seconds of play, two flashes and a clap of thunder. A flash is a change of the picture's gamma.
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/scene/sound.h"
#include "pix.h"

namespace vk7 {
namespace {

struct Flash {
    float seconds;  // into the cycle
    float gamma;
};
constexpr std::array<Flash, 4> kFlashes{{{19, 5}, {19.2f, 1}, {19.5f, 4}, {19.8f, 1}}};
constexpr float kCycleSeconds = 20;

PerSlot<float> flashTime;
PerSlot<std::size_t> flashStep;  // how many of kFlashes have been shown

void setGamma(float gamma) { PIX_SetGammaCorrection(channelsOf(curGame), gamma); }

}  // namespace

void LIGHTNING_reset(int slot) {
    flashTime[slot] = 0;
    flashStep[slot] = 0;
}

void LIGHTNING_process() {
    if (!playStarted[curGame]) return;

    const float time = flashTime[curGame] += frameTime;
    std::size_t& step = flashStep[curGame];
    if (time > kCycleSeconds) {
        LIGHTNING_reset(curGame);
        setGamma(kNormalGamma);
    } else if (step < kFlashes.size() && time > kFlashes[step].seconds) {
        if (step == 0) SOUND_game_2d(curGame, Sound::Thunder, kFullVolume);
        setGamma(kFlashes[step++].gamma);
    }
}

}  // namespace vk7
