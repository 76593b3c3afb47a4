// A seat's own figures: the score and the count of eggs along the top of the screen, the sprint gauge at its foot.
#pragma once

#include "games/VK7/defs/figures.h"

namespace vk7 {

void SCORE_PANEL_init(int seat, Character character, bool withGauge);
void SCORE_PANEL_show(int seat, int score, int eggCount);

}  // namespace vk7
