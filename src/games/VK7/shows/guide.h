// The guide, who stands in for the trainee's opponent and takes him through the lesson step by step.
#pragma once

#include "games/VK7/shows/trainee.h"

namespace vk7 {

void GUIDE_reset(int slot);  // to the first step
void GUIDE_setup(int slot);  // his figure

// Each pass, before and after the trainee moves.
Freedom GUIDE_teach(int slot);
void GUIDE_finish_pass(int slot);

bool GUIDE_has_finished(int slot);

}  // namespace vk7
