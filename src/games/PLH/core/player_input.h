// The trackers and joystick buttons of this PC's two display units, and their copy into a running game.
#pragma once

#include <array>

#include "games/PLH/core/program.h"
#include "games/PLH/core/seats.h"
#include "matrix.h"

namespace plh {

enum Sensor { Head, Hand, kSensorsOfSeat };

// Two a seat index: head, then hand. This PC fills those of seats MachineBase and MachineBase + 1.
inline std::array<std::array<TRKREC, kSensorsOfSeat>, kSeats> TrackerRecs{};
inline std::array<std::array<QRCMAT, kSensorsOfSeat>, kSeats> TrackerMats{};

inline constexpr INT32 kFullBrightness = 255;
inline std::array<INT32, kUnits> Brightness{kFullBrightness, kFullBrightness};  // of each headset
inline std::array<FLOAT32, kUnits> LastHeadHeight{};

// Into CurGame, at the start of its tick: its active seats' trackers and both units' buttons.
void CopyPlayerInput();

// Where the debug prints go on the PC's text screen; columns and rows from 0.
void SetTextCursor(int column, int row);

}  // namespace plh
