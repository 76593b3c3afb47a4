// The textures that models are painted with: stone, brick, moss, bark and flags for the stages, the chasm's lava
// and the crypts' black water, the frames of a torch's flame and the streaks of falling water. Each tiles.
#pragma once

#include "content/korva/pictures/style.h"

namespace pictures {

inline constexpr int kTextureSize = 64;

Picture caveRock();
Picture cryptBrick();
Picture forestFloor();
Picture bark();
Picture flagstone();
Picture lava();
Picture darkWater();
Picture torchFlame(int frame);  // of 3
Picture fallingWater();

}  // namespace pictures
