// A game's time: the count-down of its intro, and then the clock that ends it.
#pragma once

namespace vk7 {

void GAME_set_clock(int slot);  // for a new game, from the operator's setting and the difficulty

bool GAME_in_intro(int slot);
void GAME_run_intro(int slot);   // each pass while that holds; sets playStarted at its end
void GAME_tick_clock(int slot);  // each pass after it

}  // namespace vk7
