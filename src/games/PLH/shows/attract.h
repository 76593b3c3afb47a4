// Attract mode on each display unit that no game holds, once a pass of the main loop, with the high-score table
// read at start-up.
#pragma once

#include "qrctypes.h"

namespace plh {

void InitIntro();
void UpdateAttract();

}  // namespace plh
