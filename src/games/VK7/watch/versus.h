// The two panels that say who plays whom. A four-player game has none.
#pragma once

namespace vk7 {

void WATCH_versus_screen();  // builds and shows them, across the middle
void WATCH_lower_versus();   // hides them, and moves them out of the action's way

// Each pass: they blink for ten seconds in every twenty, and stay once the time is up.
void WATCH_blink_markers();

}  // namespace vk7
