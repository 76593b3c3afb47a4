// The score and the clock on each seat's screen, and the score boards in the arena.
#pragma once

namespace vk7 {

void SCORE_init_display(int slot);  // also zeroes the slot's scores
void SCORE_update(int slot);        // each pass; also hands out the power gun

void HUD_init(int slot);       // builds the clock, and shows the time
void HUD_show_time(int slot);  // from gameTimeLeft and secondFraction

}  // namespace vk7
