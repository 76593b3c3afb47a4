// The start room: the host Orvel, the beginner's lesson and the way into level 1.
#pragma once

#include <array>

#include "games/PLH/core/game_data.h"
#include "qrctypes.h"

namespace plh {

void UpdateInduction(INT32 seat);
void SendInductionState();

// What the start room tells the other PC of its two seats from `base` on: the game, who has which character, the
// seats' stages and states, and the signs' angle.
inline constexpr int kInductionStateBytes = 18;
std::array<UINT8, kInductionStateBytes> InductionState(const GAMEDATA& game, INT32 base);

}  // namespace plh
