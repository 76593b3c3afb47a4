// Everything that KORVA's sound cards are loaded with, by family. Each sample is made ready to save: trimmed, without
// clicks, and at its loudness.
#pragma once

#include <string>
#include <vector>

#include "content/kit/audio/sound.h"

namespace ride {

struct Sample {
    int number;        // in the sound script
    std::string name;  // of its file: up to eight letters
    kit::Sound sound;
};
using Samples = std::vector<Sample>;

namespace loudness = kit::loudness;

Samples rideSounds();      // the cart, the gun, the clock, the coin, the pick-ups
Samples worldSounds();     // what the stages sound like, and what breaks in them
Samples creatureSounds();  // the baddies' voices and their ends
// The lines said from the sound card. The idle prompt names the control of the console.
Samples spokenLines(bool stickConsole);

inline kit::Sound finished(const kit::Sound& sound, double loudness) { return kit::finishedSample(sound, loudness); }

}  // namespace ride
