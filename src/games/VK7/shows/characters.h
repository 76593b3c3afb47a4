// What the ready count-down needs of the character choice that follows it.
#pragma once

#include <algorithm>

#include "games/VK7/core/views.h"

namespace vk7 {

// Makes every character free, and gives each of the slot's rows a different one in case it never chooses. This comes
// before the count-down, since the other pod may make its first choice before this one has built its scene.
void CHARACTERS_release(int slot);

inline bool PREGAME_time_is_up(int slot) {
    return std::ranges::all_of(seatsOf(slot), [](int seat) { return choiceTimer[seat] == 0; });
}

}  // namespace vk7
