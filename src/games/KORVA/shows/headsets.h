// The headsets' backlights: a strike level held for a moment when a seat wakes, the level of play, and dark.
#pragma once

#include "exp.h"
#include "games/KORVA/core/game.h"

namespace korva {

inline EXPBACKLIGHT backlight{};         // as the configuration gives it
inline PerSeat<INT32> brightness{};      // the level last sent
PerSeat<QrcTimer>& brightness_timers();  // count down the strike's hold

// False, with the board's reason in the message window, if the board refused.
bool HEADSET_set_brightness(int seat, INT32 level);
// The level of a strike, held for the strike's duration.
bool HEADSET_strike(int seat);
void HEADSET_print(int seat);  // the level on the status screen

}  // namespace korva
