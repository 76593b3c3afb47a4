// The title of attract: the game's name comes into view as a spinning solid, flies off to the upper right, and the
// logo drops in at the top with a bell. The two seats of a pod leave the title together.
#pragma once

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"
#include "games/KORVA/scene/loading.h"  // title_logo: the loading picture and the hi-score table use it too

namespace korva {

enum TitleMode : INT16 {
    kTitleSetUp = 0,
    kTitleSpin = 1,
    kTitleFlyOff = 2,
    kTitleLogo = 3,
    kTitleHold = 4,
    kTitleEnd = 5,
};

inline PerGame<INT16> title_mode{};
inline PerGame<INT16> title_mode_run{-1, -1, -1, -1};
inline PerGame<INT16> title_waypoint{};
PerGame<QrcTimer>& title_timers();

inline PerSeat<GAMEOBJ> title_model{};

void TITLE_init(int game);
void TITLE_process(int game);
void TITLE_spin(int game);

}  // namespace korva
