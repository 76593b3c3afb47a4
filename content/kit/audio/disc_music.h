// Music for a game's disc: pieces performed from the scores/ beside its generator, from which its tracks are cut.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/kit/audio/sound.h"
#include "content/kit/output/output.h"

namespace kit {

struct Piece {
    std::string score;  // scores/<score>.txt
    double loudness;
    bool loops;  // its last bar leads back to its first, so that it can go round for as long as a track needs
};

// Each piece performed, side by side, by its score. One that loops goes round until it lasts the seconds that
// `needed` gives for its score.
std::map<std::string, Stereo> performPieces(const Output& out, const std::vector<Piece>& pieces,
                                            const std::map<std::string, double>& needed);

// The sound from `start` seconds on, faded in over a moment where that is inside it, so that it doesn't click.
Sound startingAt(const Sound& sound, double start);

// Both sides brought down alike, where they need it, so that the peak stays under -1.1 dB of full scale.
Stereo withPeakHeld(const Stereo& sound);

}  // namespace kit
