// A body's part models posed from its animation's frame, its man type's part tree, its heading and its position.
#pragma once

#include "games/PLH/core/bodies.h"

namespace plh {

enum PoseResult : int { FrameKept = 0, AnimEnded = 2, PartsDisagree = 255 };

// Poses the parts and moves the animation on by this frame's time. A body whose animation was never defined, or
// whose man type was never loaded, ends the program.
int PoseBody(Body& body);

}  // namespace plh
