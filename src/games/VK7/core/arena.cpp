#include "games/VK7/core/arena.h"

namespace vk7 {

PerArenaObject<ARENAOBJ> arenaObjects;
PerArenaObject<ZoneBox> zoneBoxes;

namespace {

// How far below its floor a point still belongs to a platform.
constexpr float kFlatDepth = 750;
constexpr float kRampDepth = 1000;

const ZoneBox& platformBox(int zone) { return zoneBoxes[curGame][zone][0]; }

}  // namespace

bool isRamp(int zone) { return isZone(zone) && arenaObjects[curGame][zone][0].kind == ObjectKind::Ramp; }

float floorUnder(int zone, QRCVEC point) {
    const auto& [halfSize, centre] = platformBox(zone);
    if (!isRamp(zone)) return centre.z;

    // A ramp runs along its shorter side, and the sign of that half-size says which end is the foot.
    const int axis = std::fabs(halfSize.x) > std::fabs(halfSize.y) ? 1 : 0;
    const float foot = centre[axis] - halfSize[axis];
    return std::fabs(point[axis] - foot) + centre.z - kRampHalfRise;
}

int MOVE_floor_height(QRCVEC point) {
    for (int zone = 0; zone < platformCount[curGame]; ++zone) {
        const QRCVEC low = platformBox(zone).low(), high = platformBox(zone).high();
        const bool over = point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
        if (over && point.z >= floorUnder(zone, point) - (isRamp(zone) ? kRampDepth : kFlatDepth)) return zone;
    }
    return Zone::None;
}

}  // namespace vk7
