// Everything that the sound cards are loaded with, by family.
#pragma once

#include <string>
#include <vector>

#include "content/kit/audio/sound.h"
#include "games/VK7/defs/sounds.h"

namespace temple {

struct Sample {
    vk7::Sound number;
    std::string name;  // of its file: up to eight letters
    kit::Sound sound;
};
using Samples = std::vector<Sample>;

// The game plays many effects at full volume, so the balance is in the samples themselves. Speech is at 0.22.
namespace loudness {

constexpr double kFaint = 0.07;
constexpr double kModest = 0.10;
constexpr double kStrong = 0.14;
constexpr double kGrand = 0.19;  // only where nobody is speaking

}  // namespace loudness

Samples bodySounds();
Samples weaponSounds();
Samples arenaSounds();
Samples eggSounds();
Samples showSounds();
Samples spokenLines();

}  // namespace temple
