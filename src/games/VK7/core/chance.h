// The game's dice. Each call draws one random number.
#pragma once

#include "games/VK7/defs/enum_array.h"
#include "pc/runtime.h"

namespace vk7 {

inline int randomBelow(int limit) { return pc::rand() % limit; }
inline bool chance(int times, int outOf) { return randomBelow(outOf) < times; }

// One of a run of sounds or lines.
template <class Enum>
Enum randomOf(Enum first, int count) {
    return nth(first, randomBelow(count));
}

}  // namespace vk7
