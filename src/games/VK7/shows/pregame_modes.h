// The modes after attract and before the game starts, as the game loop runs them: one pass of the current slot.
#pragma once

namespace vk7 {

bool PREGAME_run_mode(int slot);  // false, and nothing run, if the slot's game_mode is not one of them

}  // namespace vk7
