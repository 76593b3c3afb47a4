// On the BR console a rider in a screen of choices steers by rolling the hand: the roll becomes the stick's x.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/KORVA/core/input.h"

namespace korva {

// The tracker gives the roll from 0 to a whole turn: a hand rolled to the left is near the turn's end.
inline INT8 handStickOf(int game) {
    const FLOAT32 roll = std::remainder(hand_tracker[game].rl, 2 * std::numbers::pi_v<FLOAT32>);
    return static_cast<INT8>(std::clamp(std::trunc(30 * roll), -127.0f, 127.0f));
}

}  // namespace korva
