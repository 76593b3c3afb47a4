// What each deed is worth.
#pragma once

#include "games/VK7/core/player.h"

namespace vk7 {

namespace points {

inline constexpr int kFootstep = 1;
inline constexpr int kHit = 25;
inline constexpr int kEggShotLoose = 100;
inline constexpr int kWyvornHit = 100;
inline constexpr int kPickUp = 100;
inline constexpr int kDelivery = 900;
inline constexpr int kGoldenDelivery = 2900;

}  // namespace points

// Whether the last hit on a player came from near enough to cost him the egg that he carries.
inline bool hitCostsEgg(const PLAYERREC& victim) {
    constexpr float kRange = 10750;
    return victim.carriesEgg() && victim.dist[victim.lastHitBy] < kRange;
}

inline void creditShooter(const PLAYERREC& victim) {
    playerScore[victim.lastHitBy] += hitCostsEgg(victim) ? points::kEggShotLoose : points::kHit;
}

}  // namespace vk7
