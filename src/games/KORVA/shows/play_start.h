// A game's play: its start, which places the carts, shows the rider's score and clock and the stage and sets the
// view; its end on the seat's screen, GAME OVER flying in and flashing red, or a longer hold for a rider who reached
// the last stage; and the clearing away of everything the play put on the boards.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"

namespace korva {

// The end sequence of each seat.
enum class EndState : UINT8 {
    LettersFly = 0,
    StartFades = 1,  // the start colour's green and blue fall
    EndFades = 2,    // then the end colour's: the letters are red
    StartReturns = 3,
    Stands = 4,
    LastStage = 5,  // no letters: a hold of its own
};

inline constexpr int kEndLetters = 8;  // G A M E O V E R
inline PerSeat<std::array<GAMEOBJ, kEndLetters>> end_letters{};
inline PerSeat<EndState> end_state{};
inline PerSeat<FLOAT32> end_timer{};                  // seconds
inline PerSeat<std::array<FLOAT32, 6>> end_colour{};  // start red, green, blue; end red, green, blue

// The hi-score showings left before attract runs the credits roll first; a rider who reaches the last stage
// brings it on at once.
inline constexpr INT16 kShowingsBetweenCredits = 5;
inline PerSeat<INT16> roll_countdown{kShowingsBetweenCredits, kShowingsBetweenCredits};

void GAME_init_play(INT32 game);  // the entry of PLAY_GAME
// The rider's cart has come to the end of the last stage's track, where it stops for good.
bool GAME_ride_over(INT32 game);
void GAME_end_init(INT32 game);      // the entry of GAME_END
INT16 GAME_end_process(INT32 game);  // 1 once the end sequence is over
void GAME_end_play(INT32 game);      // takes the play off the boards
void GAME_end_free(INT32 game);      // the seat's end letters

// A sound for the rider on a seat's card, in place of the one that was being said.
void PLAY_announce(INT32 card, INT32 sound);

}  // namespace korva
