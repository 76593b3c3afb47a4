// The camera that hangs over a zone.
#pragma once

#include "games/VK7/watch/camera.h"

namespace vk7 {

// Over the centre it starts on the side that goes with the player's team. Also sets cameraZone.
void placeZoneCamera(SpectatorCamera& camera, int zone, EggKind team);

// One pass. Returns the eye.
QRCVEC moveZoneCamera(SpectatorCamera& camera, QRCVEC player);

}  // namespace vk7
