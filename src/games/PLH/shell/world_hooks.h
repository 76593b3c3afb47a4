// The level's doors and footsteps are heard through the sound cards, and its walls have the announcer speak; the
// level itself can see neither.
#pragma once

namespace plh {

void HookUpWorld();

}  // namespace plh
