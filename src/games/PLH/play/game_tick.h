// One game tick of CurGame, once a pass of the main loop while the game is open, playing and not in attract.
#pragma once

namespace plh {

void UpdateGame();

}  // namespace plh
