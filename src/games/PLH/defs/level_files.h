// The three files of a level, in the game's directory "levels": its objects, the cells seen from each cell,
// and the step towards each seat's targets from each cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "games/PLH/defs/grid.h"

namespace plh {

inline constexpr int kLevels = 8;  // 0 is the start room, 1 to 7 are played in turn
inline constexpr int kLastLevel = kLevels - 1;

enum class LevelFile { Objects, Views, Routes };

// "levels\Level003.BIN"
inline std::string levelFileName(int level, LevelFile file) {
    constexpr std::array<const char*, 3> kExtensions{".BIN", ".VYW", ".RTE"};
    std::string digits = std::to_string(level);
    digits.insert(0, 3 - std::min<std::size_t>(3, digits.size()), '0');
    return "levels\\Level" + digits + kExtensions[static_cast<int>(file)];
}

// The view file: for every cell, in cell order, 66 little-endian 16-bit cell indices ended by -1.
inline constexpr int kViewEntries = 66;
inline constexpr int kMostVisibleCells = kViewEntries - 1;  // the cell itself among them
inline constexpr std::int16_t kEndOfView = -1;
inline constexpr int kViewFileBytes = kGridCells * kViewEntries * 2;
static_assert(kViewFileBytes == 82500);

// The route file: a byte for every seat, layer and cell, the direction of the next step; 4 and above is none.
// Layers 0 to 4 lead to the seat's own targets in the order the level lists them, layer 5 to the vault.
inline constexpr int kRouteLayers = 6;
inline constexpr int kVaultLayer = 5;
inline constexpr std::uint8_t kNoStep = 4;
inline constexpr int kRouteBytes = 4 * kRouteLayers * kGridCells;
static_assert(kRouteBytes == 15000);
constexpr int routeOffset(int seat, int layer, int cell) { return (seat * kRouteLayers + layer) * kGridCells + cell; }

// The camera that covers each cell, per level: an index into the level's cameras in the order the level
// lists them, or kNoCamera. Rows are stored from gy 24 down: cell (gx, gy) is entry 600 + gx - 25 gy.
inline constexpr std::int32_t kNoCamera = 99;
constexpr int cameraEntry(int gx, int gy) { return (kGridSide - 1 - gy) * kGridSide + gx; }

}  // namespace plh
