#include "games/KORVA/core/baddy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korva {
namespace {

constexpr FLOAT32 kTwoPi = 2 * std::numbers::pi_v<FLOAT32>;
constexpr double kPi = std::numbers::pi;

// Once round at most: the angles that come here are near the range already.
FLOAT32 wrapOnce(FLOAT32 angle) {
    if (angle > kPi) return angle - kTwoPi;
    if (angle < -kPi) return angle + kTwoPi;
    return angle;
}

}  // namespace

bool BADDY_is_used(int game, int stage, INT32 id) {
    if (game < 0 || game >= kGames || stage < 0 || stage >= kMaxStages) return false;
    const int count = std::clamp<int>(used_baddy_count[game][stage], 0, kUsedBaddies);
    const auto& ids = used_baddy_id[game][stage];
    return std::find(ids.begin(), ids.begin() + count, id) != ids.begin() + count;
}

// Every stage that a track can have, which covers the last of the loaded one.
void BADDY_clear_used(INT32 game) {
    if (game < 0 || game >= kGames) return;
    used_baddy_count[game].fill(0);
}

void BADDY_reassign_game(INT32 oldGame, INT32 newGame) {
    if (newGame < 0 || newGame >= kGames) return;
    for (BADDY* b = baddy_list[newGame]; b; b = b->next)
        if (b->game == oldGame) b->game = static_cast<INT8>(newGame);
}

FLOAT32 ANGLE_approach(FLOAT32 current, FLOAT32 target, FLOAT32 rate) {
    const FLOAT32 difference = wrapOnce(target - current);
    const FLOAT32 step = rate * frame_time;
    if (step >= std::fabs(difference)) return wrapOnce(target);
    const FLOAT32 from = wrapOnce(current);
    return wrapOnce(difference > 0 ? from + step : from - step);
}

}  // namespace korva
