// Keeps the spectator's view to what its camera can see. A shut door hides what lies behind it from the watched
// player's side, wherever the camera is.
#pragma once

#include "games/VK7/scene/visibility.h"

namespace vk7 {

void WATCH_cull_object(ARENAOBJ& object, Cull operation, int window);
void WATCH_cull_objects(int player, Cull operation, int window);  // the bullets and the arena

}  // namespace vk7
