// What is on KORVA's disc: a piece of music from scores/ for each of the game's tracks, and what the narrator says
// over the tutorial's.
#pragma once

#include <string>
#include <vector>

#include "content/kit/audio/disc_music.h"

namespace disc {

using kit::Piece;

struct Track {
    int number;  // the game's, from 1
    std::string name;
    std::string score;
    double seconds;          // how long the game may let it play: the music lasts at least so long
    double from = 0;         // seconds into the piece at which the track begins
    std::string words = {};  // the narrator's, from the start of the track
};

std::vector<Piece> pieces();
std::vector<Track> audioTracks();  // in the order of the disc

}  // namespace disc
