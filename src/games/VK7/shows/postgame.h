// The entry of a player's initials.
#pragma once

namespace vk7 {

bool POSTGAME_setup(int row, int seat);  // false if the row's game has earned no entry

// Each pass. False once the entry is over, in the table and off the screen.
bool POSTGAME_process(int seat);

}  // namespace vk7
