#include "games/PLH/play/game_tick.h"

#include "games/PLH/core/player_input.h"
#include "games/PLH/play/level_music.h"
#include "games/PLH/play/level_start.h"

namespace plh {

void UpdateGame() {
    GAMEDATA& game = *CurGame;
    if (!CameraMachine && !game.Attract) CopyPlayerInput();
    if (!game.levelReady()) return InitLevel();
    UpdateLevelMusic(game);
}

}  // namespace plh
