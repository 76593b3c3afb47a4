// The game modes that the program runs itself. Each is one pass for the current slot, and moves game_mode on.
#pragma once

namespace vk7 {

void ATTRACT_mode(int slot);
void GAME_start(int slot);
void GAME_play(int slot);
void GAME_end(int slot);
void POSTGAME_mode(int slot);

// The slot's players, bullets, views, creature and eggs for one pass: all that play and the demo have in common.
void GAME_run_arena(int slot);

void GAME_clear_scene(int slot);

// 0 for the best of the slot's players. Of equal scores the earlier row wins, and in a linked game the master's.
int GAME_rank(int slot, int row);

}  // namespace vk7
