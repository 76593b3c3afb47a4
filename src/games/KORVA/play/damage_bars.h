// The damage bars at the foot of a rider's screen: one for each of at most two baddies that take several hits, a
// fill that grows with the damage inside a frame. A slot is in use while its fill is defined.
#pragma once

#include "games/KORVA/core/baddy.h"

namespace korva {

inline constexpr int kDamageBars = 2;

struct DAMAGEBAR {
    GAMEOBJ fill{};   // bitmap 74
    GAMEOBJ frame{};  // bitmap 75
};

inline std::array<DAMAGEBAR, kDamageBars> damage_bar{};
inline std::array<INT32, kDamageBars> damage_bar_owner{};  // the id of the baddy; kept after the slot is freed

// Channel bits: 1 the first channel, 2 the second. Show and set do nothing outside play.
void DAMAGE_bar_show(const BADDY* baddy, INT32 channels);  // with both slots taken, the bar is left out
void DAMAGE_bar_set(const BADDY* baddy, INT16 value, INT16 maximum);
void DAMAGE_bar_hide(INT32 id, INT32 channels);  // id 0: every slot
void DAMAGE_bar_free(const BADDY* baddy);

}  // namespace korva
