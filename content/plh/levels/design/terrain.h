// What the records of a level make of its grid, as the game's builder makes it: which cells have a section, their
// floors and their walls, and where the vault stands.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/PLH/defs/grid.h"
#include "games/PLH/defs/level_records.h"
#include "games/PLH/defs/sections.h"

namespace heist {

using namespace plh;

struct Ground {
    bool section = false;
    int floor = 0;
    SectionWalls walls{};
    bool door = false;
    bool tall = false;                            // a room two storeys high
    std::array<bool, kDirections> closedAbove{};  // by a wall of the upper storey on that side
};

struct Terrain {
    std::array<Ground, kGridCells> cells{};
    std::optional<int> vault;  // the cell of the last special target

    const Ground& at(int cell) const { return cells[cell]; }
    // A walker standing on the floor of `cell` can step into its neighbour on `side`.
    bool walks(int cell, int side) const;
    // Nothing stands between the cells to stop a look: no full wall on either side.
    bool seesAcross(int cell, int side) const;
    // A room two storeys high open on `side` to a cell of one, which wants a wall over the opening.
    bool stepsDown(int cell, int side) const;
};

// The neighbour of a cell on a side, or none off the grid.
std::optional<int> neighbour(int cell, int side);

// The vault's bars are put up as the game puts them, unless `barred` is false.
Terrain terrainOf(std::span<const LevelRecord> records, bool barred = true);

}  // namespace heist
