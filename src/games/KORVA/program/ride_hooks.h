// The ride's way to the sound cards and the figure types, which it does not own.
#pragma once

namespace korva {

void RIDE_connect_sound_and_figures();

}  // namespace korva
