// Builds and poses jointed figures.
#pragma once

#include "games/VK7/core/player.h"

namespace vk7 {

enum class Pose { Posed, Wrapped, Failed };

// Poses and sends the parts for anim and animTime, then advances animTime.
Pose ANIM_set_pose(PLAYERREC& figure);

// Builds and sends the parts of the record's character in sixteen slots, and gives the record its team, its sizes
// and its start values. `human` and `character` stay as they are.
void FIGURE_init(PLAYERREC& figure, int firstSlot);

// The same for wyvorns[slot], with its light.
void FIGURE_init_wyvorn(int slot);

void FIGURE_add_to_views(PLAYERREC& figure, UINT32 viewMask);
void FIGURE_remove_from_views(PLAYERREC& figure, UINT32 viewMask);

// After the pose: these turn the head, and place the gun arm, as the row's trackers say, and send them.
void HEAD_pose(int row);
void ARM_pose(int row);

// Gives the other figures of a slot their near or far models, on the channel of the viewer's window.
void FIGURE_set_detail(int viewer, int slot, int window);

// Puts an egg of that colour in the row's hand, or empties it, and sends the hand.
void FIGURE_hold_egg(int row, Rgb colour);
void FIGURE_empty_hand(int row);

}  // namespace vk7
