// The world tree of every stage, as the track files build it: track sections chained into a track with a middle
// line and left and right branches, the scenery, cameras and enemy points that hang on the sections, and the aim
// points that the carts steer by. It is loaded once and kept for the program's life.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/KORVA/core/game_object.h"
#include "games/KORVA/defs/world.h"
#include "matrix.h"

namespace korva {

inline constexpr FLOAT32 kGravity = 9800;  // units a second, each second: what falls in the world falls by it

// The section word of a record: its number in the low bits, flags in the upper two bytes.
namespace section_bit {
inline constexpr INT32 kJump = 0x00800000;  // RJUMP and RLAND sections
inline constexpr INT32 kCube = 0x00C00000;  // a CUBE section has the jump bit too
inline constexpr INT32 kCubeOnly = 0x00400000;
inline constexpr INT32 kPlain = 0x08000000;  // a node of the assembly with no model; a stage record has it too
inline constexpr INT32 kGroup = 0x18000000;
inline constexpr INT32 kCamerasGroup = 0x01000000;
inline constexpr INT32 kCcpsGroup = 0x02000000;
inline constexpr INT32 kSceneryGroup = 0x20000000;
inline constexpr INT32 kSplit = INT32(0x80000000);  // a section where the track branches
}  // namespace section_bit

// Two points across the track, in the section's frame once the section is placed; the cart aims at their middle.
struct AIMPOINT {
    std::array<INT16, 3> first{}, second{};
    AIMPOINT* next = nullptr;
    AIMPOINT* previous = nullptr;
};

struct CCPENTRY {
    std::string name;   // the CCPADD or CCPREM word
    INT32 section = 0;  // of the enemy point
    INT32 type = 0;     // of the baddy
    QRCVEC position{};
    INT16 priority = 0;
    FLOAT32 angle = 0;
    INT16 add = 0;  // 1 adds the baddy, 0 removes it
};

struct CAMENTRY {
    std::string name;
    INT32 section = 0;
    CameraKind kind = CameraKind::Track;
    QRCMAT rotation{};  // rows 0 to 2 are used
    QRCVEC position{};
};

struct SCENEENTRY {
    std::string name;
    INT32 section = 0;
    INT32 model = -1;  // the scenery node's model handle
    QRCVEC position{};
    INT16 priority = 0;
    std::array<FLOAT32, 3> angles{};
    INT16 add = 0;
};

struct WORLDNODE {
    std::string name;
    INT32 section = 0;
    GAMEOBJ obj;                      // its model's id is the model handle, its matrix the node's world rotation
    QRCVEC position{};                // relative to its parent until it is placed, then in the world
    std::array<FLOAT32, 3> angles{};  // radians, as POSITION gave them
    INT16 priority = 0;
    std::array<AIMPOINT*, kAimPaths> aim{};  // by AimPath; null for an empty path
    INT16 placed = 0;
    // Newest first, as the ADD lines put them.
    std::vector<CCPENTRY> enemies;
    std::vector<SCENEENTRY> scenery;
    std::vector<CAMENTRY> cameras;
    WORLDNODE* load_next = nullptr;                // the next node made in the same group
    std::array<WORLDNODE*, kAimPaths> next{};      // by AimPath
    std::array<WORLDNODE*, kAimPaths> previous{};  // by AimPath

    bool hasModel() const { return obj.index != -1; }
    bool isJump() const { return (section & section_bit::kJump) != 0; }
    bool isCube() const { return (section & section_bit::kCube) == section_bit::kCube; }
    bool isSplit() const { return (section & section_bit::kSplit) != 0; }
    bool isPlainOrGroup() const { return (section & section_bit::kPlain) != 0; }
};

struct WORLDREC {
    std::string name;  // the WORLD word
    INT32 section = 0;
    GAMEOBJ obj;  // never defined; its matrix holds the stage rotation
    QRCVEC position{};
    std::array<FLOAT32, 3> angles{};
    std::array<WORLDNODE*, kTrackGroups> track{};  // TRACK_1 to TRACK_4
    WORLDNODE* ccps = nullptr;
    WORLDNODE* cameras = nullptr;
    WORLDNODE* scenery = nullptr;
    // Read while the stage loads, and emptied after it.
    std::vector<std::string> enemy_declarations, camera_declarations, scenery_declarations;

    // The first section of track group n (0 for TRACK_1), or null.
    WORLDNODE* firstSection(int group) const { return track[group] ? track[group]->next[0] : nullptr; }
};

struct TRACKMODEL {
    std::string name;
    INT32 handle = -1;
};

struct AIMFILEREC {
    std::string name;  // the model file of the section
    // By AimPath; a path ends at the first point whose three values are -1.
    std::array<std::array<std::array<INT16, 3>, kMaxAimPoints + 1>, kAimPaths> first{}, second{};
};

inline std::array<WORLDREC*, kMaxStages> world_stages{};
inline INT32 last_ride_stage = -1;  // while loading, the stage being loaded
inline INT32 tutorial_stage = -1;
inline INT32 section_counter = 0;
inline INT16 camera_group_count = 0;
inline std::vector<TRACKMODEL> track_list;
inline std::vector<AIMFILEREC> aim_records;
inline std::array<INT16, kMaxStages> stage_time{};  // seconds a stage adds
inline std::array<std::array<INT16, kMaxBonusTimes + 1>, kMaxStages> bonus_time{};

}  // namespace korva
