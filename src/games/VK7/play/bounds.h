// An upright box in the arena, and the ways in which a point or a ray meets one.
#pragma once

#include <optional>

#include "games/VK7/defs/vectors.h"

namespace vk7 {

struct Bounds {
    QRCVEC low, high;

    static Bounds about(QRCVEC centre, QRCVEC halfSize) {
        return {centre - absolute(halfSize), centre + absolute(halfSize)};
    }

    // These count the faces as part of the box...
    bool spansX(QRCVEC point) const { return point.x >= low.x && point.x <= high.x; }
    bool spansY(QRCVEC point) const { return point.y >= low.y && point.y <= high.y; }
    bool touches(QRCVEC point) const { return spansX(point) && spansY(point) && point.z >= low.z && point.z <= high.z; }

    // ...and these don't.
    bool enclosesInPlan(QRCVEC point) const {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
    bool encloses(QRCVEC point) const { return enclosesInPlan(point) && point.z > low.z && point.z < high.z; }
};

struct RayHit {
    QRCVEC point;
    float distance;
};

// Where a ray of unit direction enters the box. One that starts inside does not hit it.
std::optional<RayHit> RAY_hit_box(const Bounds& box, QRCVEC origin, QRCVEC direction);

}  // namespace vk7
