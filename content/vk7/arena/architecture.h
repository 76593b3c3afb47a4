// The buildings. Scenery comes in parts, which the boards cull one by one.
#pragma once

#include "content/vk7/arena/palette.h"

namespace temple {

// The centre, about the origin.
Mesh centrePlatform();  // also the pedestal of the difficulty choice, which gives it other pens
std::vector<Mesh> centreScenery();
Mesh halo();

// A platform is drawn before whatever lies behind it, so a wing's two are only the beds of its steps and paving.
Mesh stairBed();
Mesh floorBed();

// These are placed by their own middles.
Mesh stairWall();
Mesh door();

// These are in a wing's frame.
std::vector<Mesh> court(Side side);
Mesh island(Side side);  // the rock under a court

}  // namespace temple
