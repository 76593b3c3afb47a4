// The level's doors and footsteps are heard through the sound cards, which the level itself can't see.
#pragma once

namespace plh {

void HookUpWorld();

}  // namespace plh
