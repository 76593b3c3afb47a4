// Keeps a player of this pod on the floor, and sets off whatever depends on where he stands.
#pragma once

#include <algorithm>

#include "games/VK7/core/player.h"
#include "games/VK7/core/timing.h"

namespace vk7 {

inline constexpr float kGravity = 9800;

// Each pass, after the collisions: the zone, the doors, gravity and the beacons.
void PLAYER_zone_change(int row);

inline void capSpeed(PLAYERREC& player, float most) { player.speedLimit = std::min(player.speedLimit, most); }

inline void regainSpeed(PLAYERREC& player) {
    player.speedLimit += player.accel * frameTime;
    capSpeed(player, kTopWalkingSpeed);
}

inline Anim walkAnimOf(const PLAYERREC& player) { return player.carriesEgg() ? Anim::EggWalk : Anim::Walk; }

}  // namespace vk7
