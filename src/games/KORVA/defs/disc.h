// What the game and its compact disc agree on: the experience's code, by which the disc's descriptor lists the
// audio tracks, and the numbers by which the game asks for them (entry n - 1 of the list is track n).
#pragma once

#include "qrctypes.h"

namespace korva {

inline constexpr CHAR kExperienceCode[] = "KORVA";

enum class Music {
    Play = 1,           // from 5 s into the ride to the end of the game-over sequence
    Attract = 2,        // the title, and the flic clips with the demo ride after them
    Initials = 3,       // the 30 s of the hi-score entry
    HiScores = 4,       // the credits roll and the four pages of the table
    Waiting = 5,        // the countdown, the tutorial's offer and the first 5 s of the ride
    JoystickMoves = 6,  // the tutorial's spoken instructions: on the sit-down console
    ButtonMoves = 7,    // on every other console
    JoystickStops = 8,  // on the sit-down console; the others say nothing here
    PullTrigger = 9,
    AimAtSkeleton = 10,
    ShootAll = 11,
    GetReady = 14,
    Tutorial = 15,  // the first 3 s of the tutorial, before its first instruction
};

inline constexpr int kMusicTracks = 15;  // the game asks for no higher number

}  // namespace korva
