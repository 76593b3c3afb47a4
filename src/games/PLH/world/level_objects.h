// The builder's work on one record of each kind but sections.
#pragma once

#include <string_view>

#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/world.h"

namespace plh {

struct ObjectBuild {
    GAMEDATA& game;
    World& world;
    const LevelRecord& record;

    FLOAT32 x() const { return FLOAT32(record.gx * kCellSize); }
    FLOAT32 y() const { return FLOAT32(record.gy * kCellSize); }
    FLOAT32 storey() const { return FLOAT32(floorOfStorey(record.height)); }
    int facing() const { return record.direction & 3; }
    INT16 section() const { return world.sectionAt(record.gx, record.gy); }
    int place(std::string_view model, std::string_view name, QRCVEC at, int turns, INT32 bias);
    int placeStatic(std::string_view model, std::string_view name, QRCVEC at, int turns, INT32 bias);
    // What a shot can strike of the record's object, in its cell and at its height, turned by its facing.
    void hitObject(GObjectType type, int sub, int id);
};

// A limit of the level reached: the line is shown in diagnostics mode, and the build goes on without the object. It
// waits for no key, as nobody may be at the operator's keyboard.
void ReportBuildLimit(std::string_view line);

void BuildTarget(ObjectBuild& build);
void BuildEnemy(ObjectBuild& build);
void BuildPlayer(ObjectBuild& build);
void BuildItem(ObjectBuild& build);

}  // namespace plh
