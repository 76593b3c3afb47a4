// The noises that a figure makes: its steps, its heart and its cries.
#pragma once

#include "games/VK7/scene/sound.h"

namespace vk7 {

inline constexpr float kStepRange = 10000;

void PLAYER_init_heartbeat(int row);
void PLAYER_beat_heart(int row);  // each pass

// Each pass of a walking person, here or on the other pod: footsteps, which score, and the heartbeat.
void PLAYER_sounds(int row);

// Sounds and scores a foot that has just landed.
void PLAYER_count_footstep(int row, float range);

GameSound PLAYER_cry(int row);

}  // namespace vk7
