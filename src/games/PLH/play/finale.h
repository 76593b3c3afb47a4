// The game-over finale: the scoreboard, the winner's view, the statue and the name entry of the high scores.
#pragma once

#include "qrctypes.h"

namespace plh {

// One tick of the finale; secs is the truncated TimeLeft.
void ShowScoreboard2(INT32 secs);
void StartHiscoreEntry();
void UpdateHiscoreEntry();

}  // namespace plh
