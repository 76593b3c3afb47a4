// A player's states, each updated once a pass, and what the states of local and remote players have in common.
#pragma once

#include <utility>

#include "games/VK7/core/player.h"

namespace vk7 {

// True on the first update in a state.
inline bool takeStateChange(PLAYERREC& player) { return std::exchange(player.prevState, player.state) != player.state; }

// Reports a row that has no place in the tables.
bool checkPlayerRow(int row);

// Walking, for a person.
void PLAYER_init_controls(int row);
void PLAYER_state(int row);
void PLAYER_follow_trackers(int row);  // head, heading and gun arm, after the pose

// Fallen and ClimbingBack.
void PLAYER_init_tunnel(int row);
void PLAYER_fall(int row);
void PLAYER_reenter(int row);
void PLAYER_face_centre(int row);
void PLAYER_cry_on_stumble(int row);

// Hit.
void PLAYER_hit(int row);
void PLAYER_follow_trackers_while_busy(int row);

// PickingUp and Delivering.
void PLAYER_get_egg(int row);
void EGG_deliver(int row);

}  // namespace vk7
