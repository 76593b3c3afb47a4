// Writes the rooms' table: for every level and cell, the section that the level's records build there, or -1
// where the cell is solid ground.
#include <array>
#include <fstream>
#include <iostream>

#include "content/plh/levels/design/plan.h"
#include "games/PLH/defs/level_files.h"

namespace {

// Sections are numbered as the builder numbers them: a cell's first section record opens the next one.
std::array<int, plh::kGridCells> roomsOf(const std::vector<plh::LevelRecord>& records) {
    std::array<int, plh::kGridCells> rooms;
    rooms.fill(-1);
    int next = 0;
    for (const plh::LevelRecord& record : records) {
        if (record.kind == plh::EndOfLevel) break;
        if (record.kind != plh::SectionObject || !plh::isOnGrid(record.gx, record.gy)) continue;
        int& room = rooms[plh::cellIndex(record.gx, record.gy)];
        if (room == -1) room = next++;
    }
    return rooms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: plh_room_source FILE.cpp\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by the build from the plans of the levels.\n"
           "#include \"games/PLH/play/room_map.h\"\n\n"
           "namespace plh {\n\n"
           "const std::array<std::array<INT32, kGridCells>, kLevels> LevelRooms{{\n";
    for (const heist::LevelPlan& plan : heist::levelPlans()) {
        const auto rooms = roomsOf(heist::recordsOf(plan));
        out << "    {{";
        for (int gy = plh::kGridSide - 1; gy >= 0; --gy) {
            out << "\n       ";
            for (int gx = 0; gx < plh::kGridSide; ++gx) out << ' ' << rooms[plh::cellIndex(gx, gy)] << ',';
        }
        out << "\n    }},\n";
    }
    out << "}};\n\n}  // namespace plh\n";
    return out ? 0 : 1;
}
