// A game's start and the building of its levels, one step a call so that the frame loop never stalls long.
#pragma once

#include "games/PLH/core/game_data.h"

namespace plh {

inline constexpr FLOAT32 kViewClip = 20000.0f;

// The values every record starts from at power-on.
void InitSetupGame(GAMEDATA& game);
// These two work on CurGame.
void InitGame();
void InitLevel();  // steps 0, 1 and 2; LevelInitStep is kLevelReady after the last

}  // namespace plh
