#include "games/VK7/play/bounds.h"

#include <algorithm>

namespace vk7 {

// Of the faces that look towards the origin, the ray can only enter by the one whose plane it reaches last.
std::optional<RayHit> RAY_hit_box(const Bounds& box, QRCVEC origin, QRCVEC direction) {
    constexpr int kAxes = 3;

    QRCVEC facePlanes{};
    int entryAxis = 0;
    float distance = 0;
    for (int axis = 0; axis < kAxes; ++axis) {
        facePlanes[axis] = std::clamp(origin[axis], box.low[axis], box.high[axis]);
        if (direction[axis] == 0) continue;
        const float toPlane = (facePlanes[axis] - origin[axis]) / direction[axis];
        if (toPlane > distance) {
            distance = toPlane;
            entryAxis = axis;
        }
    }
    if (distance == 0) return std::nullopt;

    QRCVEC point = origin + direction * distance;
    point[entryAxis] = facePlanes[entryAxis];
    if (!box.touches(point)) return std::nullopt;
    return RayHit{point, distance};
}

}  // namespace vk7
