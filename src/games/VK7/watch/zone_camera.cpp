#include "games/VK7/watch/zone_camera.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/timing.h"
#include "pc/console.h"

namespace vk7 {
namespace {

using enum ZoneMotion;

struct Station {
    ZoneMotion motion;
    QRCVEC centre;  // at the camera's height
    float startAngle = 0;
};

constexpr Station kStations[kZoneCount] = {
    {Circling, {0, 0, 6000}},          {Still, {10000, 0, 6000}},
    {Still, {0, 10000, 6000}},         {Still, {-10000, 0, 6000}},
    {Still, {0, -10000, 6000}},        {Trailing, {30500, 0, 6500}, kPi / 2},
    {Circling, {0, 30500, 8000}, kPi}, {Circling, {-30500, 0, 8000}, -kPi / 2},
    {Circling, {0, -30500, 8000}, 0},
};

// A player who climbs a ramp from the centre is met from beyond its top.
constexpr QRCVEC kRampHeads[kSides] = {{25000, 0, 6500}, {0, 25000, 8000}, {-25000, 0, 8000}, {0, -25000, 8000}};

constexpr games::EnumArray<EggKind, float, 6> kCentreStartAngles{0, -kPi / 2, 0, kPi / 2, kPi, 0};

constexpr float kRange = 10000;
constexpr float kCirclingRate = 0.4f;  // radians a second
constexpr float kTrailingAngle = kPi / 6;

}  // namespace

void placeZoneCamera(SpectatorCamera& camera, int zone, EggKind team) {
    if (!isZone(zone)) return pc::print("Invalid zone number \n");

    const Station& station = kStations[zone];
    const bool climbing = isRampZone(zone) && cameraZone == Zone::Centre;
    camera.centre = climbing ? kRampHeads[sideOf(zone)] : station.centre;
    camera.motion = station.motion;
    camera.orbit.angle = zone == Zone::Centre ? kCentreStartAngles[team] : station.startAngle;
    camera.orbit.radius = station.motion == Still ? 0 : kRange;
    cameraZone = zone;
}

QRCVEC moveZoneCamera(SpectatorCamera& camera, QRCVEC player) {
    if (camera.motion == Circling) camera.orbit.angle += frameTime * kCirclingRate;
    if (camera.motion == Trailing) camera.orbit.angle = headingOf(player - camera.centre) + kTrailingAngle;
    return camera.centre + facing(camera.orbit.angle) * camera.orbit.radius;
}

}  // namespace vk7
