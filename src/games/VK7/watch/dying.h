// The end of a player in PlayerState::Dying: he falls and fades to a start point, or bursts into his parts.
#pragma once

#include "games/VK7/core/game.h"

namespace vk7 {

inline bool figureBurst = false;
inline PerRow<bool> lostEggToHit{};  // such a player crumples where he stands

void WATCH_player_state(int row);  // each pass in that state; ends in PlayerState::Dead

void PLAYER_respawn(int row);  // on the next start point where nobody stands

}  // namespace vk7
