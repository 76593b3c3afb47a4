// What the level asks of the modules above it, which it can't see: the sounds that its doors and footsteps make,
// and the announcer's word to a player who walks into a wall.
// The program fills the table as it starts; an entry left empty is a module that the program lacks, and the level
// goes on without what it would have done.
#pragma once

#include "matrix.h"
#include "qrctypes.h"

namespace plh {

struct WorldOutside {
    // The sound of a sound event, heard by the seat (every seat for -1) from where the matrix stands.
    void (*playWorldSound)(INT32 event, INT32 seat, const QRCMAT& at) = nullptr;
    // The announcer's line in the seat's headset, if it may start now.
    void (*speak)(INT32 seat, INT32 line) = nullptr;
};

inline WorldOutside world_outside;

inline constexpr INT32 kEverySeatHears = -1;

// The sound event from where a model of CurGame stands; nothing for no model, or without the sound module.
void PlayWorldEvent(INT32 event, INT32 seat, int model);

}  // namespace plh
