// The models, heights and walls of one section of a level, and the door that a door section holds.
#pragma once

#include "games/PLH/world/world.h"

namespace plh {

// Works on the section that the builder made last, for the record of its cell. Too many doors ends the program;
// a shape that builds nothing says so in a diagnostic line.
void BuildSection(World& world, int level, const LevelRecord& record);

}  // namespace plh
