// What tells the sides apart from afar: a great fire, a stack of ice, a jade tree and a golden sun.
#pragma once

#include "content/vk7/arena/palette.h"

namespace temple {

inline constexpr double kShrineHalfWidth = 4150;

Mesh crownOf(Side side);                // about 11000 tall, from the origin; it faces -y
Mesh landmarkOf(Side side, Vec3 foot);  // the crown on a stepped shrine

}  // namespace temple
