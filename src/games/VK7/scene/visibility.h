// Keeps each window's list of models right, for the current slot, and measures how the figures lie to each viewer.
#pragma once

#include "games/VK7/core/views.h"

namespace vk7 {

enum class Cull {
    Apply,
    Measure,  // only sets the viewer's dist and viewCos
    Hide,
};

void VIS_update_view(int viewer, Cull mode, int window);  // each pass: the figures
void VIS_update_creature(int window);                     // each pass

// The zones' objects and the bullets: when a player changes zone or a lift opens or shuts.
void VIS_update_views();
void VIS_set_zone_objects(int viewer, int window);

}  // namespace vk7
