// The readers of a level's three files. Each checks what it reads, and a file that is missing, too big, too
// short or off the grid ends the program naming it: a level cannot be played from half its files.
#pragma once

#include <span>
#include <string>

#include "games/PLH/core/game_data.h"
#include "games/PLH/defs/level_records.h"

namespace plh {

using LevelBuffer = std::span<LevelRecord, kMostLevelRecords>;

// Reads the level's records into the buffer, and gives how many come before the one that ends the level. A level
// file that has no such record ends at its last whole record.
int LoadLevelFile(int level, LevelBuffer buffer);
// Into the game's ViewTable. Each cell's list holds only cells of the grid and ends with -1 where there is room.
void LoadViewFile(int level, GAMEDATA& game);
// Into the game's RouteGrid.
void LoadRouteFile(int level, GAMEDATA& game);

// The readers' checks, on the bytes of a file that has been read whole; `name` is the path they report.
int ParseLevelFile(std::span<const UINT8> bytes, const std::string& name, LevelBuffer buffer);
void ParseViewFile(std::span<const UINT8> bytes, const std::string& name, GAMEDATA& game);

}  // namespace plh
