// The pictures over a seat's view: cross-hairs, the compass, the target and heart icons, the timer's digits,
// the score font, smoke and explosions, the pop-up messages and the signs of the start room.
#pragma once

#include "content/kit/output/output.h"

namespace pictures {

void saveHud(kit::Output& out);
// Orvel, the old locksmith who talks beginners through their first job, in twenty frames of speech.
void saveHost(kit::Output& out);
// The scoreboard and the finale after the last level.
void saveFinale(kit::Output& out);

}  // namespace pictures
