// The game's dice. Each call draws one random number.
#pragma once

#include "games/VK7/core/game.h"
#include "games/VK7/defs/enum_array.h"
#include "pc/runtime.h"

namespace vk7 {

inline int randomBelow(int limit) { return pc::rand() % limit; }
inline bool chance(int times, int outOf) { return randomBelow(outOf) < times; }
inline bool percentChance(int percent) { return chance(percent, 100); }

// Whether the soak test, in this pass, presses a button that the game is waiting for.
inline bool autoPlayPresses() { return autoPlay && percentChance(1); }

// One of a run of sounds or lines.
template <class Enum>
Enum randomOf(Enum first, int count) {
    return nth(first, randomBelow(count));
}

}  // namespace vk7
