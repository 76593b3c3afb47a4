// The checks that every level must pass before it is shipped: what the game can hold, one start for each seat,
// the targets on their walls and the vault, each cell's section records together, walls that agree on both sides, view
// lists the game can read and no cell that sees more than its list holds, a way from every walkable cell to every
// target, and room in the model table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/PLH/defs/level_records.h"

namespace heist {

// Each fault names the level and, where there is one, the cell: "level 3 cell (4, 22): ...". None when the level
// is sound.
std::vector<std::string> checkLevel(int level, std::span<const std::uint8_t> levelFile,
                                    std::span<const std::uint8_t> viewFile, std::span<const std::uint8_t> routeFile);

// The model-table entries that the game's builder takes for the level.
int modelEntriesOf(int level, std::span<const plh::LevelRecord> records);

}  // namespace heist
