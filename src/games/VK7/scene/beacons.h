// The beacons over the pits: columns of noise that fade in and out, and sound when a player is near.
#pragma once

#include "qrctypes.h"

namespace vk7 {

void GFX_beacon_pulse();      // each pass
void BEACON_refresh_noise();  // each render

void BEACON_set_opacity(UINT16 opacity);  // of their material, 0 to 255

}  // namespace vk7
