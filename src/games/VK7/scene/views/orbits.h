// The two ways of circling that the attract demo's paths share with the spectator's cameras.
#pragma once

#include "games/VK7/core/look_points.h"
#include "games/VK7/core/player.h"

namespace vk7 {

struct ViewShot {
    QRCVEC eye, target;
};

struct Orbit {
    float angle = 0;  // a heading
    float radius = 0;
};

// Round a look point's target, at the length of its look line and the height of its eye, turned towards a player.
// The view aims at the player's root, at a fixed height over the floor that he is on.
ViewShot startLookPointOrbit(Orbit& orbit, const LookPoint& point);
ViewShot orbitLookPoint(Orbit& orbit, const LookPoint& point, QRCVEC root, float floorHeight);  // one pass

// Round a player, from behind him.
ViewShot startPlayerOrbit(Orbit& orbit, const PLAYERREC& player);
ViewShot orbitPlayer(Orbit& orbit, const PLAYERREC& player);  // one pass

}  // namespace vk7
