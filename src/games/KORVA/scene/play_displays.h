// A rider's score, five digits at the top of the seat's screen, and the game's clock of minutes and seconds near
// its foot, right of the centre. Both are sent again only when what they show changes.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"

namespace korva {

inline PerSeat<std::array<GAMEOBJ, 5>> score_digits{};  // from the ten-thousands to the units
inline PerSeat<INT32> score_shown{};
inline PerSeat<std::array<GAMEOBJ, 4>> time_digits{};  // minutes, colon, tens of seconds, units
inline PerSeat<INT32> time_shown{};                    // whole seconds

// The clock's mark for a time that stands: the next update hides the clock and freezes it one second lower.
inline constexpr FLOAT32 kClockStops = 300.0f;
inline constexpr FLOAT32 kClockStopped = 299.0f;

// A seat argument is taken modulo 2.
void SCORE_show(INT32 seat);
void SCORE_update(INT32 game, INT32 seat);  // each pass of the ride, from the score of the seat's cart
void SCORE_free(INT32 seat);

void TIME_show(INT32 seat);
void TIME_update(INT32 game, INT32 seat);  // counts the cart's time down, unless the clock stands
void TIME_free(INT32 seat);

}  // namespace korva
