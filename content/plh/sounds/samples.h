// Everything that PELICAN HEIST's sound cards are loaded with, by family: the bank at night, the guns and what
// they strike, the robots and the bats, the show around the game, and the spoken lines.
#pragma once

#include <string>
#include <vector>

#include "content/kit/audio/sound.h"

namespace heist {

struct Sample {
    int number;        // in the sound script
    std::string name;  // of its file: up to eight letters
    int volume;        // the script's, up to 127
    kit::Sound sound;
};
using Samples = std::vector<Sample>;

namespace loudness = kit::loudness;

Samples bankSounds();                               // doors, footsteps on marble, alarm bells, glass, the vault
Samples gunSounds();                                // the guns, the lasers and what a shot strikes
Samples enemySounds();                              // the robots, the flyers, the bats, and the players' cries
Samples showSounds(const std::string& prowlScore);  // pick-ups, scores, the crowd, the clock, the camera, the music
Samples spokenLines();                              // the host's and the announcer's lines, and the lesson's end

inline kit::Sound finished(const kit::Sound& sound, double loudness) { return kit::finishedSample(sound, loudness); }

}  // namespace heist
