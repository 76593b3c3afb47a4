// What the riders' trackers and joysticks last said, read once a pass for the pod's own games. The head of a
// game of the other pod comes over the link.
#pragma once

#include "ctrl.h"
#include "games/KORVA/core/game.h"
#include "matrix.h"

namespace korva {

inline constexpr TRKREC kStartPose{.x = 0, .y = 0, .z = 2100, .az = 0, .el = 0, .rl = 0};

inline PerGame<TRKREC> head_tracker{};
inline PerGame<TRKREC> hand_tracker{};  // not on the SV console

// Joystick 0 and joystick 1 of the game's seat. Joystick 0's trigger bit is set in the pass it went down only.
inline PerGame<std::array<CTRLJOYDATA, 2>> joy_input{};
inline PerGame<CTRLJOYDATA> joy_last{};                   // joystick 0 of the pass before
inline PerGame<std::array<UINT32, 2>> joy_raw_buttons{};  // both joysticks' buttons as read

inline INT16 tracker_reset = 1;
inline FLOAT32 gamma = 2.0f;  // of the graphics boards
inline INT32 start_level =
    0;  // the stage that a ride starts on  // the next read first puts the heads at the start pose

inline bool triggerPressed(int game) { return (joy_input[game][0].buttons & CTRL_JOY_TRIGGER) != 0; }

}  // namespace korva
