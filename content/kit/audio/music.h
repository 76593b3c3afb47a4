// Plays scores on General MIDI instruments. Several threads may do so at once.
#pragma once

#include "content/kit/audio/score.h"
#include "content/kit/audio/sound.h"

namespace kit {

constexpr double kMusicLoudness = 0.12;  // below speech, so that speech is heard over it

// The score, and `tail` seconds more in which its last notes die away.
Stereo perform(const Score& score, double tail = 1.5);

}  // namespace kit
