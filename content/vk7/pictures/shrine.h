// The temple as the title and the film show it: shrines on floating rocks.
#pragma once

#include "content/kit/mesh/render.h"
#include "content/vk7/pictures/style.h"

namespace pictures {

// Each has its floor at z = 0 and is about 200 across.
Mesh greatShrine();
Mesh beaconIsle(Color crystal, std::uint64_t seed);

// At the scale of the figures: a round court about the origin, with columns on its far side, and a nest of eggs.
Mesh court();
Mesh nest();

Look moonlight();

}  // namespace pictures
