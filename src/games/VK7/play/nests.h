// The four nests: who is asking for an egg, and the lamps on the centre that tell a beginner where his eggs are.
#pragma once

#include "games/VK7/defs/figures.h"

namespace vk7 {

void NEST_reset(int slot);

// Served by the next EGG_process_pickups.
void NEST_request_egg(int slot, int side, int row);

// The tally of a side counts the eggs that lie about its platform too.
bool NEST_has_egg(int slot, int side, EggKind team);
void NEST_count_egg(int slot, int side, EggKind team, int change);

}  // namespace vk7
