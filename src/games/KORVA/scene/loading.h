// Loading, as both screens show it: a bouncing block and a progress bar on the operator's screen, and on the
// headsets the title, the word Loading and a bar that fills in the time that the last start took.
#pragma once

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"

namespace korva {

// How long loading took at the last start, if that was recorded.
inline FLOAT32 last_load_time = 0;
inline INT16 last_load_known = 0;

inline INT32 load_spin_pos = 0;  // 0 to 5, down the status box's sides
inline INT32 load_spin_step = 1;

// The logo, which the attract title shows too, and the hi-score table as its backdrop when it is free.
inline PerSeat<GAMEOBJ> title_logo{};
inline GAMEOBJ load_bar_back{};
inline GAMEOBJ load_bar_front{};

// The time of the last start, kept in initime.dbs; a save that fails is reported on the start-up screen.
void LOAD_read_time();
void LOAD_write_time();

void LOAD_progress();
void LOAD_screen_show();
void LOAD_screen_hide();

// Obeys the operator's waiting keys, so that they work while loading; the program frame provides it.
inline void (*operator_keys)() = nullptr;

}  // namespace korva
