// Keeps a player out of what is solid. Move him, separate, collide, and then store prevPos.
#pragma once

namespace vk7 {

void MOVE_separate_players(int row);

// Pits, eggs, nests and the delivery change the player's state. True if he touched anything.
bool MOVE_collide(int row);

}  // namespace vk7
