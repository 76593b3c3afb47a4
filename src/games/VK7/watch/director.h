// Chooses the camera for the watched player: a close-up near the middle of a platform, and otherwise the look
// point of his corner, side or ramp.
#pragma once

namespace vk7 {

void WATCH_camera_choose();  // at once
void WATCH_camera_hold();    // each pass; thinks again once a second

}  // namespace vk7
