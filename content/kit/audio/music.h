// Plays scores on General MIDI instruments. Several threads may do so at once.
#pragma once

#include "content/kit/audio/score.h"
#include "content/kit/audio/sound.h"

namespace kit {

constexpr double kMusicLoudness = 0.12;  // below speech, so that speech is heard over it

// The score, and `tail` seconds more in which its last notes die away.
Stereo perform(const Score& score, double tail = 1.5);

// The same for a long score, played in stretches of `stretch` seconds side by side on all cores. A note belongs to the
// stretch in which it begins, and rings on into the next.
Stereo performInStretches(const Score& score, double stretch, double tail = 1.5);

}  // namespace kit
