// Which cells of each level lie inside a room, built in beside the level files: for every level and cell the
// number of the room there, or -1 for solid ground. Rows run from gy 24 down to 0.
#pragma once

#include <array>

#include "games/PLH/defs/level_files.h"
#include "qrctypes.h"

namespace plh {

inline constexpr INT32 kSolidGround = -1;

extern const std::array<std::array<INT32, kGridCells>, kLevels> LevelRooms;

constexpr int roomEntry(int gx, int gy) { return (kGridSide - 1 - gy) * kGridSide + gx; }

// Off the grid, and for a level beyond the table, everything is solid.
inline bool InsideRoom(int level, int gx, int gy) {
    if (level < 0 || level >= kLevels || !isOnGrid(gx, gy)) return false;
    return LevelRooms[level][roomEntry(gx, gy)] != kSolidGround;
}

}  // namespace plh
