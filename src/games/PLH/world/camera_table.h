// The security camera that covers each cell of each level, worked out with the levels: an index into the
// level's cameras in the order its file lists them, or kNoCamera. Rows run from gy 24 down, as cameraEntry has it.
#pragma once

#include <array>

#include "games/PLH/defs/level_files.h"
#include "qrctypes.h"

namespace plh {

extern const std::array<std::array<INT32, kGridCells>, kLevels> LevelCameras;

inline INT32 CameraOfCell(int level, int gx, int gy) {
    if (level < 0 || level >= kLevels || !isOnGrid(gx, gy)) return kNoCamera;
    return LevelCameras[level][cameraEntry(gx, gy)];
}

}  // namespace plh
