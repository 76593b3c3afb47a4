#include "games/VK7/scene/beacons.h"

#include <utility>

#include "games/VK7/core/timing.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/sound.h"

namespace vk7 {
namespace {

constexpr float kPulseRate = 512;
constexpr float kBeaconRange = 5000;

float pulse = 0;
bool rising = true;

bool hearsBeacons(int slot) {
    const bool playing = isSharedGame() ? slot == 0 : game_mode[slot] == GameMode::Play;
    return playing && !beaconsMuted[slot];
}

void soundFlaggedBeacons() {
    for (int beacon = 0; beacon < kBeaconCount; ++beacon) {
        if (!std::exchange(beaconFlag[beacon], false)) continue;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!hearsBeacons(slot)) continue;
            SOUND_game_3d(slot, Sound::Beacon, volumes[Volume::Beacon], kBeacons[beacon], kBeaconRange);
        }
    }
}

}  // namespace

void GFX_beacon_pulse() {
    pulse += (rising ? kPulseRate : -kPulseRate) * frameTime;
    if (pulse > kOpaque) {
        pulse = kOpaque;
        rising = false;
    } else if (pulse < 0) {
        pulse = 0;
        rising = true;
        soundFlaggedBeacons();
    }
    ARENA_set_beacon_opacity(static_cast<UINT16>(pulse));
}

void BEACON_refresh_noise() {
    if (noiseTexture) PIX_GenerateNoiseTexture(PIX_NOISE_PLAIN, *noiseTexture, kNoiseTextureSide, kNoiseTextureSide);
}

}  // namespace vk7
