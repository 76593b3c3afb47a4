// The player in the lesson: the first row of his slot. The guide decides what he may do, and moves him when he doesn't.
#pragma once

#include "games/VK7/defs/figures.h"

namespace vk7 {

// Each includes those before it.
enum class Freedom { Look, Aim, Fire, Walk };

void TRAINEE_setup(int slot, Character character);
void TRAINEE_update(int slot, Freedom freedom);  // each pass

float TRAINEE_bearing(int slot, QRCVEC point);  // from his heading, positive to the left

// These two are one pass's worth. The turn takes his view with it, and is true once he faces the point.
bool TRAINEE_turn_to(int slot, QRCVEC point, float rate);
void TRAINEE_walk_to(int slot, QRCVEC point, float speed);

}  // namespace vk7
