// What a row's bullet has run into, and what its gun is pointing at.
#pragma once

#include <optional>

#include "games/VK7/core/game.h"
#include "matrix.h"

namespace vk7 {

inline PerRow<bool> bulletOut{};  // it was last seen leaving the arena

// On a hit the bullet becomes Striking, with lastHit and hitPlayer. A pit moves it, and a target's cage opens.
void BULLET_hit(int row);

// What bullets and their debris land on: a figure's floor, but a little lower on a ramp.
float bulletFloor(int zone, QRCVEC point);

inline constexpr float kAimRange = 86000;

enum class AimScope { OwnZone, AllZones };

struct Aim {
    QRCVEC point;                   // a quarter of the range ahead, if nothing is in the way
    std::optional<float> distance;  // to what is
};

// Along the bullet's velocity, from where it is.
Aim BULLET_aim(int row, AimScope scope);

}  // namespace vk7
