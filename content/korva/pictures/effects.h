// What flies and flares: sparks, flashes, fireballs and dragon fire, the pick-ups that a cart rides through, their
// icons, and the crest that fades in ahead of the cart. Each run of frames is one animation.
#pragma once

#include "content/korva/pictures/style.h"

namespace pictures {

Picture spark(int frame);         // of 6: a hit, bursting and dying away
Picture flash(int frame);         // of 4: the screen lit by a blast
Picture fireball(int frame);      // of 5, looping
Picture dragonFire(int frame);    // of 5, looping
Picture shieldIcon(int frame);    // of 4: a glint running over the shield
Picture powerIcon(int frame);     // of 8: the power gun's rune pulsing
Picture gunPickup(int frame);     // of 8: a spiked orb turning
Picture timePickup(int frame);    // of 7: an hourglass turning over
Picture shieldPickup(int frame);  // of 4: a shield turning
Picture korvaCrest(int frame);    // of 8: ever larger and brighter as the cart comes near

}  // namespace pictures
