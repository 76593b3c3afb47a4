// Each row's viewpoint: its modes, and the demo's paths.
#pragma once

#include "games/VK7/core/views.h"

namespace vk7 {

// The character modes use rows 0 and 2 for the two seats, in a shared game too.
void VIEW_set_mode(ViewMode mode, int row);
void VIEW_update(int row);  // one pass of its mode
void VIEW_apply(int row);   // sends it

// Whether the slot's demo is being watched from one of the high orbits.
bool VIEW_is_high_above(int slot);

void VIEW_look_at(QRCVEC direction, QRCVEC up, QRCMAT& matrix);  // sets the rotation only
void VIEW_look_from(int row);                                    // from the view's eye to its target

enum class DemoPath { CircleLookPoint = 0, CirclePlayer = 1, FromLookPoint = 3 };

// Puts the row in ViewMode::DemoPath, or leaves the matter to hooks.startDemoView.
void VIEW2_init(int row, DemoPath kind, int look, int player);

}  // namespace vk7
