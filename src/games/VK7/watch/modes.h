// The spectator's game modes. Each is one pass for slot 0, and moves game_mode on.
#pragma once

#include "games/VK7/core/atoms.h"

namespace vk7 {

void WATCH_mode_attract();
void WATCH_mode_leave_attract();
void WATCH_game_start(int slot);
void WATCH_mode_begin_play();
void WATCH_mode_play();
void WATCH_mode_game_end();

void WATCH_reset_game(int slot);  // forgets the watched game, and starts attract
void WATCH_clear_views();

// A pod's attract has moved on to this scene.
void WATCH_attract_scene(AttractMode mode, int scene);

}  // namespace vk7
