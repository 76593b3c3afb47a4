// How far the ride's own sounds carry: the wheels, the landing and the clatter.
#pragma once

#include "games/KORVA/defs/sounds.h"

namespace korva {

inline constexpr float kSoundRange = 15000;  // of the wheels' sounds, in world units

}  // namespace korva
