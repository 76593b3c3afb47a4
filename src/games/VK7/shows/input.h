// Reads the seats' trackers and joysticks into core/controls.h, and sends them on.
#pragma once

namespace vk7 {

void INPUT_tracker(int row);  // nothing for a computer player
void INPUT_joystick();        // both seats; outside play a held trigger counts once

}  // namespace vk7
