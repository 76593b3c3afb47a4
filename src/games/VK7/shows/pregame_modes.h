// The game loop's one door to every mode between attract and the game: the four of pregame.h, and the
// training's choice of difficulty and its lesson (training.h). One pass of the current slot.
#pragma once

namespace vk7 {

bool PREGAME_run_mode(int slot);  // false, and nothing run, if the slot's game_mode is not one of them

}  // namespace vk7
