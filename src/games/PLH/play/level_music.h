// A level's music from the disc: its own track at the start, then up to two follow-on tracks as each ends.
// The announcer keeps quiet until the second of them has been called.
#pragma once

#include "games/PLH/core/game_data.h"

namespace plh {

void StartLevelMusic(GAMEDATA& game);
void UpdateLevelMusic(GAMEDATA& game);  // each tick on a player PC

}  // namespace plh
