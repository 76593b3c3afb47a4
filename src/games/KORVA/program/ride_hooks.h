// The ride's way to the modules that it does not own: the sound cards and the figure types; the guns, the
// effects and the weemen, which the baddies reach as well.
#pragma once

namespace korva {

void RIDE_connect_sound_and_figures();
void RIDE_connect_guns_effects_and_weemen();

}  // namespace korva
