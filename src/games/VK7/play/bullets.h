// The guns of the players that this pod moves.
#pragma once

#include "games/VK7/core/bullet.h"

namespace vk7 {

void BULLET_update(int row);  // each pass; set the bullet's type to Flying to fire it
void BULLET_reset(int row);   // to the muzzle

// Swaps the basic gun for the power gun, if the row has the score and its bullet is at home. True if it did.
bool BULLET_award_power_gun(int slot, int row);

}  // namespace vk7
