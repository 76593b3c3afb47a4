// The game-over finale: the scoreboard, the winner's view, the statue and the name entry of the high scores.
#pragma once

#include <array>

#include "qrctypes.h"

namespace plh {

// One tick of the finale; secs is the truncated TimeLeft.
void ShowScoreboard2(INT32 secs);
void StartHiscoreEntry();
void UpdateHiscoreEntry();

// Where the gun's pointer stands on the keyboard of the name entry, and the key under it (-1 none), from the
// hand's azimuth and elevation less the head's.
struct PointerPlace {
    INT32 x, y;
    INT32 key;
};
PointerPlace HiscorePointer(FLOAT32 across, FLOAT32 up);
// One key of the keyboard into the name being typed: a letter or a mark, space, or rub-out; three letters at most.
void TypeHiscoreKey(std::array<CHAR, 4>& name, INT32& letters, INT32 key);

}  // namespace plh
