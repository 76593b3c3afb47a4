// What the game reads beside a level's records, worked out from them: the cells seen from each cell, the step
// towards each target from each cell, and the camera that covers each cell.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "content/plh/levels/design/terrain.h"
#include "games/PLH/defs/level_files.h"

namespace heist {

using ViewLists = std::array<std::array<std::int16_t, kViewEntries>, kGridCells>;
using RouteBytes = std::array<std::uint8_t, kRouteBytes>;
using CameraCells = std::array<std::int32_t, kGridCells>;  // by cameraEntry

// Every cell that a section cell can see, itself first and then the nearest; none for a cell without a section.
std::vector<int> cellsSeenFrom(const Terrain& terrain, int cell);
// Each section cell's list starts with itself and goes on with the nearest cells it can see, at most 65; a
// cell without a section sees nothing.
ViewLists viewListsOf(const Terrain& terrain);

// The targets of a seat's route layers, in the order the level lists them; -1 where a layer has none.
std::array<std::array<int, kRouteLayers>, 4> routeTargets(std::span<const LevelRecord> records);
RouteBytes routesOf(std::span<const LevelRecord> records);

// The cameras' cells, in the order the level lists them.
std::vector<int> cameraCellsOf(std::span<const LevelRecord> records);
CameraCells cameraTableOf(std::span<const LevelRecord> records, const ViewLists& views);

// The bytes of the two files.
std::vector<std::uint8_t> viewFileOf(const ViewLists& views);
std::vector<std::uint8_t> levelFileOf(std::span<const LevelRecord> records);

}  // namespace heist
