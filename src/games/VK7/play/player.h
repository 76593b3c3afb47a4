// The players that this pod moves, human or computer. All of it is about the current slot.
#pragma once

#include "games/VK7/core/player.h"

namespace vk7 {

// FIGURE_init for the row, with its bullet, debris, tunnel and sight. Also clears every counter, timer and flag that
// play keeps for the row or its seat, and fills the sprint gauge; the score and the shot counts are left alone.
void PLAYER_init_figure(int row);

void PLAYER_place_start(int row);  // on its own start point, facing the centre
void PLAYER_place_at(int row, int startPoint);

void PLAYER_update(int row);  // each pass, before BULLET_update

// Steps of walking that the lesson takes singly.
void PLAYER_work_throttle(int row, bool walkHeld);  // also sets animSpeed, and lets speedLimit recover
QRCVEC PLAYER_walk_direction(int row);              // between the body and the gun hand
void PLAYER_follow_head(int row);                   // after the pose: the head, and the body after it
void PLAYER_settle(int row, float floor);           // gravity, and the feet on that floor
bool PLAYER_footstep(int row);                      // sounds a foot that has just landed; true if one has

}  // namespace vk7
