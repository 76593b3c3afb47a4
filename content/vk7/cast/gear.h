// What the players hold and shoot. Hands and guns point along +y from the wrist.
#pragma once

#include "content/vk7/cast/carving.h"

namespace cast {

// Pieces of a Body.
Mesh fist(Grain grain);
Mesh gun(Grain grain, Color shell, Color trim);

// Whole models, which all characters share.
Mesh emptyHand();
Mesh handWithEgg();
Mesh powerGun();
Mesh bullet();

// What a bullet bursts into, at a quarter of the size that is seen.
Mesh brokenCasing();
Mesh splinters();
Mesh spark();

}  // namespace cast
