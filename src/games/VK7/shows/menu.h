// The operator's settings menu.
#pragma once

namespace vk7 {

// Runs its own loop until "start" or the time-out, then saves the settings and reads or wipes the hi-scores.
void OPERATOR_menu();

}  // namespace vk7
