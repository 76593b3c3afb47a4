// The arena's decoration, and the objects that a game restyles.
#pragma once

#include "games/VK7/core/arena.h"

namespace vk7 {

void SCENE_init(int slot);  // builds the star field and the billboards

// Puts the slot's inner pits and arena eggs back, and adds the star field, the creature and, if they are on, the
// billboards to a window's view. The zones' objects are added by VIS_update_views.
void SCENE_add_to_view(int slot, int window);

// Takes the slot's arena, its figures, bullets, debris and creature, and the scenery out of the views.
// What lies in the overlay slots, the eggs included, is the caller's to remove.
void SCENE_remove_from_views(int slot, UINT32 viewMask);

void ARENA_colour_player_objects(int slot);  // the pits' pens; also restarts the spin
void ARENA_spin_objects(int slot);           // each pass: the hub, the cups and the score boards

// Closed pits are inactive and kept out of the views, and their beacons are silent. Call it after SCENE_add_to_view.
void ARENA_set_pits(int slot, bool open);

// Shows the score boards of the characters in the slot's game and keeps the others out.
void ARENA_show_score_boards(int slot);

// In the lesson, and at the spectator's start.
inline constexpr float kLowScoreBoardFoot = 771;

// Makes a character's board a stack of 0 to kTopScoreLevel eggs, standing at that height, and sends it.
void SCORE_BOARD_set(int slot, Character character, int level, float foot = kScoreBoardFoot);

}  // namespace vk7
