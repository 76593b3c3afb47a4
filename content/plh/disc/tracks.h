// What is on PELICAN HEIST's disc: for each of the game's logical tracks a stretch of music from scores/, and what the
// host or the announcer says over it.
#pragma once

#include <string>
#include <vector>

#include "content/kit/audio/disc_music.h"

#include "content/plh/voices/voices.h"

namespace disc {

using kit::Piece;

struct Line {
    double at;  // seconds from the start of the track
    voices::Who who;
    std::string words;
};

struct Track {
    int number;  // the game's logical track, from 0; its length is the game's
    std::string name;
    std::string score;
    double from = 0;  // seconds into the piece at which the track begins
    std::vector<Line> lines = {};
};

std::vector<Piece> pieces();
std::vector<Track> audioTracks();  // in the order of the disc

}  // namespace disc
