// The operator's text screen: the start-up screen while the libraries open and the data load, then the status
// screen with the pod's role, each game's mode, the runtime figures and the message window.
#pragma once

#include "games/KORVA/core/game.h"

namespace korva {

void STARTUP_screen();
void STATUS_screen();  // leaves status_screen_on 0, and draws nothing, while the experience frame has the screen
void STATUS_show_mode(INT32 game, GameMode mode);
void CREDITS_print(INT32 row);

// What the program frame adds to the status screen; null until it is there.
inline void (*show_free_memory)() = nullptr;

}  // namespace korva
