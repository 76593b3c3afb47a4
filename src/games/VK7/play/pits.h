// Where a pit leads. Whatever goes in comes out at one of kReturnPoints.
#pragma once

#include "games/VK7/defs/arena.h"

namespace vk7 {

inline constexpr int kPitExits = kReturnPoints.size();

// A player who falls on the centre comes back on an outer platform, and the other way round.
int playerExitFrom(QRCVEC point);

// A bullet crosses to the opposite corner of the centre, or the opposite outer platform, and flies on inwards.
void passBulletThroughPit(QRCVEC& position, QRCVEC& velocity);

}  // namespace vk7
