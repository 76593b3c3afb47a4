// The games' dice, on the program's one random sequence. Each call draws one number.
#pragma once

#include "games/shared/enum_array.h"
#include "pc/runtime.h"

namespace games {

// pc::rand() mod limit
inline int randomBelow(int limit) { return pc::rand() % limit; }
inline bool chance(int times, int outOf) { return randomBelow(outOf) < times; }
inline bool percentChance(int percent) { return chance(percent, 100); }

// One of a run of sounds or lines.
template <class Enum>
Enum randomOf(Enum first, int count) {
    return nth(first, randomBelow(count));
}

}  // namespace games
