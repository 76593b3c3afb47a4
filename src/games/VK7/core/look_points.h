// The places from which the demo and the spectator watch.
#pragma once

#include <vector>

#include "matrix.h"

namespace vk7 {

struct LookPoint {
    QRCVEC target, eye;
};

inline constexpr int kMaxLookPoints = 50;

// Never empty: without a usable file it keeps this one point.
inline std::vector<LookPoint> lookPoints{{{0, 100, 0}, {0, 0, 0}}};

inline const LookPoint& lookPoint(unsigned index) { return lookPoints[index % lookPoints.size()]; }

void FILE2_read();  // from edition.lookFile

}  // namespace vk7
