// Keeps two linked pods in step through the pre-game.
#pragma once

#include "games/VK7/core/link.h"

namespace vk7 {

// Call it on every pass once this pod is through a step. True when the game may go on: at once, unless it is linked.
bool LINK_pass_step(LinkState step);

void LINK_forget();

}  // namespace vk7
