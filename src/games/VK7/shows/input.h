// Reads the seats' trackers and joysticks into core/controls.h, and sends them on.
#pragma once

#include "games/VK7/core/game.h"
#include "games/shared/chance.h"

namespace vk7 {

void INPUT_tracker(int row);  // nothing for a computer player
void INPUT_joystick();        // both seats; outside play a held trigger counts once

// Whether the soak test, in this pass, presses a button that the game is waiting for.
inline bool autoPlayPresses() { return autoPlay && games::percentChance(1); }

}  // namespace vk7
