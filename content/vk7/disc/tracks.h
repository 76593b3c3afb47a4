// What is on the disc: a score from scores/ for each track, and what is said over it.
#pragma once

#include <string>
#include <vector>

#include "content/vk7/voices/voices.h"
#include "games/VK7/defs/sounds.h"

namespace temple {

struct Cue {
    double start;  // seconds; the words must end before the next cue
    std::string words;
};

struct Track {
    int number;
    std::string score;
    double loudness;  // of the music
    double seconds;   // how long the game needs it: the music lasts at least so long, and the words end by then
    Voice voice = Voice::Announcer;
    std::vector<Cue> cues = {};
};

std::vector<Track> audioTracks();  // in the order of the disc

}  // namespace temple
