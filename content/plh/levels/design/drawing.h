// A level's plans as the designer drew them, cell by cell, and the two halves of turning them into records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/base/require.h"
#include "content/plh/levels/design/plan.h"
#include "content/plh/levels/design/terrain.h"

namespace heist {

struct Drawing {
    const LevelPlan& plan;
    std::array<char, kGridCells> floor{}, things{};

    bool hasFloor(int cell) const { return floor[cell] != '.'; }
    bool opens(int cell, int side) const {
        const auto next = neighbour(cell, side);
        return next && hasFloor(*next);
    }
    [[noreturn]] void fail(int cell, std::string_view problem) const {
        kit::fail("level " + std::to_string(plan.level) + " (" + std::string(plan.title) + ") cell (" +
                      std::to_string(cellX(cell)) + ", " + std::to_string(cellY(cell)) + ")",
                  problem);
    }
};

Drawing drawingOf(const LevelPlan& plan);

// One record a cell of floor, fitted to its neighbours.
std::vector<LevelRecord> sectionsOf(const Drawing& drawing);
// What stands on the floor, turned to the walls that the sections have put up.
std::vector<LevelRecord> thingsOf(const Drawing& drawing, const Terrain& terrain);
// Each seat's arrows, on the junctions of its way from the start to its first target.
std::vector<LevelRecord> arrowsOf(const Drawing& drawing, std::span<const LevelRecord> records);

}  // namespace heist
