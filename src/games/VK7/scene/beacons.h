// The beacons over the pits: columns of noise that fade in and out, and sound when a player is near.
#pragma once

namespace vk7 {

void GFX_beacon_pulse();      // each pass
void BEACON_refresh_noise();  // each render

}  // namespace vk7
