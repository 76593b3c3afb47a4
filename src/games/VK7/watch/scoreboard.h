// The spectator's scores, one in each player's corner with the leader's flashing, and the game's clock.
#pragma once

namespace vk7 {

inline bool scoresChanged = false;  // the digits are to be drawn again

void WATCH_scoreboard_init(int slot);

// Each pass.
void WATCH_score_markers(int slot);  // the digits, the boards in the arena and the power guns
void WATCH_show_time_left(int slot);
void WATCH_follow_leader();

void WATCH_steady_scores();  // ends the flashing

}  // namespace vk7
