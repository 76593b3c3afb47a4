// The game's name as a solid, which spins in front of the viewer at the start of attract, and the target that a
// rider aims at in the tutorial.
#pragma once

#include "content/kit/output/output.h"

namespace pictures {

void saveTitleModel(kit::Output& out);
void saveTutorialTarget(kit::Output& out);

}  // namespace pictures
