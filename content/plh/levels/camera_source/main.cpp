// Writes the cameras' table: for every level and cell, the level's camera that sees the cell from nearest.
#include <fstream>
#include <iostream>

#include "content/plh/levels/design/analysis.h"
#include "content/plh/levels/design/plan.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: plh_camera_source FILE.cpp\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by the build from the plans of the levels.\n"
           "#include \"games/PLH/world/camera_table.h\"\n\n"
           "namespace plh {\n\n"
           "const std::array<std::array<INT32, kGridCells>, kLevels> LevelCameras{{\n";
    for (const heist::LevelPlan& plan : heist::levelPlans()) {
        const auto records = heist::recordsOf(plan);
        const auto table = heist::cameraTableOf(records, heist::viewListsOf(heist::terrainOf(records)));
        out << "    {{";
        for (int entry = 0; entry < plh::kGridCells; ++entry)
            out << (entry % plh::kGridSide == 0 ? "\n        " : " ") << table[entry] << ',';
        out << "\n    }},\n";
    }
    out << "}};\n\n}  // namespace plh\n";
    return out ? 0 : 1;
}
