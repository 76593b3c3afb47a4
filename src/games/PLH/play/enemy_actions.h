// The lowest level of the enemy logic: AI_Action picks the served entity's next action from its tactics
// (advance towards a point, turn, stand, fire, climb or descend), and AI_ActivityControl carries it out a little
// every tick: it turns the body at a fixed rate, steps it, fires at the entity's rate and changes a flyer's
// height.
#pragma once

#include "qrctypes.h"

namespace plh {

void AI_Action();
void AI_ActivityControl();
// From the entity's gun to the middle of what it aims at, in radians upwards.
FLOAT32 AimElevation();

}  // namespace plh
