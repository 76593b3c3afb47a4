// Attract mode on each display unit that no game holds, once a pass of the main loop.
#pragma once

namespace plh {

void UpdateAttract();

}  // namespace plh
