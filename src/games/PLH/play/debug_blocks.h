// The developers' blocks of a game tick on the PC's text screen, each switched on by an operator key: where a
// seat stands and looks, the view's settings, and the record of the entity that the operator chose.
#pragma once

#include "games/PLH/core/game_data.h"

namespace plh {

// Where the seat stands and looks, at a column of the text screen.
void ShowSeatDebugBlock(const GAMEDATA& game, int seat, UINT32 column, UINT32 row);
void ShowTickDebugBlock(const GAMEDATA& game);
// The entity that the operator chose, field by field, from row 3 down.
void ShowDebugEntity(const GAMEDATA& game);

}  // namespace plh
