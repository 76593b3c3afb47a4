// A small world on a fresh PC: the aim points of three track models and a stage of two track groups, with a
// branch, a jump, an enemy point, a camera and a tree.
#pragma once

#include <string>
#include <string_view>

#include "games/KORVA/core/track_files.h"
#include "tests/support/test_pc.h"

namespace korva {

// The aim-point records: a straight piece of two pairs, a bend with its own left path, and a jump.
inline constexpr std::string_view kAimPoints = R"(
straight.bin
  MIDDLE 2
    -500 0 0   500 0 0
    -500 2000 0   500 2000 0
  LEFT 0
  RIGHT 0
bend.bin
  middle 1   -500 1000 10.9   500 1000 -10.9
  LEFT 1     -900 1000 0   100 1000 0
  RIGHT 0
jump.bin
  MIDDLE 1   -500 4000 0   500 4000 0
  LEFT 0
  RIGHT 0
)";

// The stage turns everything a quarter to the left: x becomes y, y becomes -x.
inline constexpr std::string_view kStage = R"(
THIS WORLD_CAVES
ASSEMBLY WORLD_CAVES
POSITION WORLD_CAVES AT 0 0 0 ANGLES 1.5707963 0 0
ASSEMBLY TRACK_1
ASSEMBLY CAVE::001 "straight.bin"
ASSEMBLY CAVE::002 "bend.bin"
ASSEMBLY RJUMP::003 "jump.bin"
ASSEMBLY SPLIT_L_M_xSIDE_001
ASSEMBLY SIDE::001 "straight.bin"
ASSEMBLY TRACK_2
ASSEMBLY LOW::001 "straight.bin"
ASSEMBLY CCPS
ASSEMBLY CCP_SKEL01::003 "none"
ASSEMBLY CCPADD_SKEL01_003
ASSEMBLY CAMERAS
ASSEMBLY CAM_M_ENTRY "none"
ASSEMBLY ADD_CAM_M_ENTRY
ASSEMBLY SCENERY
ASSEMBLY SCENE_TREE01::004 "tree.bin"
ASSEMBLY SCENEADD_TREE01_004
POSITION TRACK_1 AT 0 0 0 ANGLES 0 0 0
POSITION CAVE::001 AT 1000 0 0 ANGLES 0 0 0
POSITION CAVE::002 AT 0 2000 0 ANGLES 0 0 0
POSITION RJUMP::003 AT 0 1000 0 ANGLES 0 0 0
POSITION SIDE::001 AT -3000 0 0 ANGLES 0 0 0
POSITION CCP_SKEL01::003 AT 10 20 30 ANGLES 0.5 0 0
POSITION CAM_M_ENTRY AT 1 2 3 ANGLES 0 0 0
POSITION SCENE_TREE01::004 AT 7 8 9 ANGLES 0.25 0 0
PRIORITY CAVE::002 7
ADD TRACK_1 TO WORLD_CAVES
ADD TRACK_2 TO WORLD_CAVES
ADD CCPS TO WORLD_CAVES
ADD CAMERAS TO WORLD_CAVES
ADD SCENERY TO WORLD_CAVES
ADD CAVE::001 TO TRACK_1
ADD CAVE::002 TO CAVE::001
ADD RJUMP::003 TO CAVE::002
ADD CAVE::002 TO RJUMP::003
ADD SPLIT_L_M_xSIDE_001 TO CAVE::001
ADD LOW::001 TO TRACK_2
ADD CAM_M_ENTRY TO CAMERAS
ADD CCPADD_SKEL01_003 TO CAVE::002
ADD ADD_CAM_M_ENTRY TO CAVE::001
ADD SCENEADD_TREE01_004 TO CAVE::001
)";

// Hands out handles 100, 101, ..., fails on unknown.bin, and remembers what it was asked for.
struct FakeModels {
    inline static std::string loaded;
    inline static INT32 next = 100;

    static INT32 load(const CHAR* name) {
        loaded += std::string(name) + " ";
        return std::string_view(name) == "unknown.bin" ? -5 : next++;
    }
    static const CHAR* error(INT32) { return "no such model"; }

    static TrackHooks hooks() {
        loaded.clear();
        next = 100;
        return {.loadModel = load, .errorText = error};
    }
};

// The shipped names on a fresh PC: the aim points, a stage list and the stage files given.
inline void writeWorld(test::Pc& pc, std::string_view aimPoints, std::initializer_list<std::string_view> stages) {
    pc.write("runfiles\\path.dbs", aimPoints);
    std::string list;
    int n = 0;
    for (const std::string_view stage : stages) {
        const std::string name = "runfiles\\stage" + std::to_string(n++) + ".dbs";
        pc.write(name, stage);
        list += name + "\n";
    }
    pc.write("runfiles\\track.dbs", list);
}

}  // namespace korva
