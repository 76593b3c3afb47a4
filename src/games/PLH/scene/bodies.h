// Once a game tick every body's pose is brought up to date: the heading it shows, its parts posed by its
// animation, and for a person's avatar the head and the gun arm following the trackers.
#pragma once

#include <array>

#include "games/PLH/core/bodies.h"

namespace plh {

// The flying droid's bob, one offset for each whole frame of its animation, applied at eight times its size.
inline constexpr int kBobFrames = 24;
inline constexpr FLOAT32 kBobScale = 8.0F;
extern const std::array<QRCVEC, kBobFrames> kFlyBoyBob;

// The heading that a person's avatar shows: midway between where the head and the gun point, the short way round.
FLOAT32 BlendedHeading(FLOAT32 heading, FLOAT32 headAzimuth, FLOAT32 handAzimuth);

void UpdateBodies();

}  // namespace plh
