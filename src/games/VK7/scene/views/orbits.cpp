#include "games/VK7/scene/views/orbits.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/timing.h"

namespace vk7 {
namespace {

constexpr float kLookPointRate = 0.08f * kPi;  // radians a second
constexpr float kLookPointAim = 2000;

constexpr float kPlayerRate = 0.15f * kPi;
constexpr float kPlayerRadius = 2000;
constexpr float kFirstPlayerHeight = 500, kPlayerHeight = 1000, kPlayerAim = 900;

QRCVEC behind(const Orbit& orbit, QRCVEC position) { return position - facing(orbit.angle) * orbit.radius; }

}  // namespace

ViewShot startLookPointOrbit(Orbit& orbit, const LookPoint& point) {
    orbit.radius = length(point.target - point.eye);
    orbit.angle = headingOf(point.target - point.eye) + kPi;
    return {point.eye, point.target};
}

ViewShot orbitLookPoint(Orbit& orbit, const LookPoint& point, QRCVEC root, float floorHeight) {
    orbit.angle = ANGLE_wrap(orbit.angle + kLookPointRate * frameTime);
    const QRCVEC eye = point.target + facing(orbit.angle) * orbit.radius;
    return {{eye.x, eye.y, point.eye.z}, {root.x, root.y, floorHeight + kLookPointAim}};
}

ViewShot startPlayerOrbit(Orbit& orbit, const PLAYERREC& player) {
    orbit.radius = kPlayerRadius;
    orbit.angle = player.heading;
    return {behind(orbit, player.pos) + kUp * kFirstPlayerHeight, player.pos};
}

ViewShot orbitPlayer(Orbit& orbit, const PLAYERREC& player) {
    orbit.angle += kPlayerRate * frameTime;
    return {behind(orbit, player.pos) + kUp * kPlayerHeight, player.pos + kUp * kPlayerAim};
}

}  // namespace vk7
