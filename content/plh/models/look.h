// What the bank is built of. The rooms and tunnels are painted in the level's pens, so that each level keeps
// its own mood: pen 0 the ceiling, 1 the trim, 2 the walls, 3 the rails, 4 the floor, 5 the signs, 6 the lamps
// and 7 the ducts and pipes. The vault rooms are steel whatever the level.
#pragma once

#include "content/kit/mesh/solids.h"
#include "games/PLH/defs/grid.h"

namespace models {

using namespace kit;

inline constexpr double kHalf = plh::kHalfCell;              // from a cell's centre to its walls
inline constexpr double kStorey = plh::kStoreyHeight;        // a tunnel's ceiling
inline constexpr double kTallRoom = 2 * plh::kStoreyHeight;  // a room's
inline constexpr double kWallDepth = 60;
inline constexpr double kParapet = 1000;  // a low wall

inline const Surface kCeiling = Surface::pen(0);
inline const Surface kTrim = Surface::pen(1);
inline const Surface kWalls = Surface::pen(2);
inline const Surface kRails = Surface::pen(3).smooth();
inline const Surface kFloor = Surface::pen(4);
inline const Surface kSigns = Surface::pen(5);
inline const Surface kLamps = Surface::pen(6).glowing();
inline const Surface kDucts = Surface::pen(7).smooth();

inline constexpr Color kSteel = 0x77808C, kDarkSteel = 0x3A4048, kBrass = 0xB8924A, kGold = 0xE8B830,
                       kMarble = 0xD9D3C7, kWood = 0x6B4A2E, kCarpet = 0x7A1F2B, kBlack = 0x141418, kGlass = 0x9FD4E8,
                       kAlarmRed = 0xE02020, kPaper = 0xEDE6D2, kMoney = 0x5E8C4A;

// Seat colours: red, yellow, blue, green, and white for the shared targets.
inline constexpr Color kSeatColours[5] = {0xFF2020, 0xFFD020, 0x2050FF, 0x20C020, 0xF0F0F0};

}  // namespace models
