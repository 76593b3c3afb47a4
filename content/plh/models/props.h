// What stands in the rooms: targets, the vault's treasure, pick-ups, cameras, lasers, balloons, the doors'
// leaves, the teleport shaft and the muzzle flashes.
#pragma once

#include "content/kit/output/output.h"

namespace models {

void saveProps(kit::Output& out);

}  // namespace models
