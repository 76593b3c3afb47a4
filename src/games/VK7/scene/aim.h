// The rotation of something that points along a direction: a view, or a bone of the gun arm.
#pragma once

#include "games/VK7/defs/vectors.h"

namespace vk7 {

inline QRCMAT3 aimedAlong(QRCVEC direction, QRCVEC up) {
    const QRCVEC forward = normalised(direction);
    const QRCVEC right = normalised(cross(forward, up));
    return {{right, forward, normalised(cross(right, forward))}};
}

// Without roll. A vertical direction would have no right-hand side, so it is tipped a little.
inline QRCMAT3 aimedAlong(QRCVEC direction) {
    constexpr float kTip = 0.01f;
    if (direction.x == 0 && direction.y == 0) direction.x = direction.y = kTip;
    return aimedAlong(direction, kUp);
}

}  // namespace vk7
