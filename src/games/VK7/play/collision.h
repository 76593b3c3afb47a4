// Keeps a player out of what is solid. Move him, separate, collide, and then store prevPos.
#pragma once

#include "games/VK7/core/player.h"
#include "games/VK7/play/bounds.h"

namespace vk7 {

// What the other players keep out of.
Bounds personalSpace(const PLAYERREC& player);

void MOVE_separate_players(int row);

// Pits, eggs, nests and the delivery change the player's state. True if he touched anything.
bool MOVE_collide(int row);

}  // namespace vk7
