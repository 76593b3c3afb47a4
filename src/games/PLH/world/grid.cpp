#include "games/PLH/world/grid.h"

#include <cmath>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/world_outside.h"

namespace plh {
namespace {

constexpr FLOAT32 kWallReach = 1000;  // how near a wall a body's centre comes
constexpr FLOAT32 kDoorBand = 160;    // either side of a door's line, where a closing door stops a body
constexpr int kDoorTicks = 12;
constexpr FLOAT32 kDoorStep = FLOAT32(kDoorTravel) / kDoorTicks;
constexpr UINT8 kMovedBit = 4;  // of ModelDirty: a new position

// The cells of a view list, which ends at -1 or at its last entry.
template <class Visit>
void forEachVisible(const GAMEDATA& game, int cell, Visit visit) {
    for (const INT16 seen : game.ViewTable[cell]) {
        if (seen == kEndOfView) return;
        visit(seen);
    }
}

bool isAlongY(int facing) { return (facing & 1) == 0; }

struct Offset {
    FLOAT32 along, across;  // along the door's passage, and across it as the door's clamp measures it
};
Offset doorOffset(const Door& door, FLOAT32 fx, FLOAT32 fy) {
    switch (door.facing & 3) {
        case North: return {fy, fx};
        case East: return {fx, -fy};
        case South: return {fy, -fx};
        default: return {fx, fy};
    }
}

// A door that has not opened further than the body's offset across the passage keeps it on its own side.
void holdAtDoor(const Door& door, QRCVEC from, FLOAT32& fx, FLOAT32& fy, GridStep& step) {
    const Offset to = doorOffset(door, fx, fy);
    if (FLOAT32(door.openedDistance) > std::fabs(to.across)) return;
    const Offset was = doorOffset(door, from.x - FLOAT32(door.x), from.y - FLOAT32(door.y));
    const bool crosses = (was.along < 0) != (to.along < 0);
    if (!crosses && std::fabs(to.along) >= kDoorBand) return;
    FLOAT32 held = std::fabs(was.along) < kDoorBand ? was.along : std::copysign(kDoorBand, was.along);
    if (isAlongY(door.facing)) {
        fy = held;
        step.blockedY = true;
    } else {
        fx = held;
        step.blockedX = true;
    }
}

void clampAcrossDoor(const Door& door, FLOAT32& fx, FLOAT32& fy, GridStep& step) {
    FLOAT32& across = isAlongY(door.facing) ? fx : fy;
    const FLOAT32 kept = std::fmin(std::fmax(across, -kWallReach), kWallReach);
    if (kept == across) return;
    across = kept;
    (isAlongY(door.facing) ? step.blockedX : step.blockedY) = true;
}

void clampToWalls(const MapCell& cell, Walker walker, FLOAT32& fx, FLOAT32& fy, GridStep& step) {
    const auto clamp = [&](int side, FLOAT32& offset, bool& blocked) {
        if (!walker.blockedBy(cell.Walls[side])) return;
        const FLOAT32 limit = side < South ? kWallReach : -kWallReach;
        if (side < South ? offset <= limit : offset >= limit) return;
        offset = limit;
        blocked = true;
    };
    clamp(North, fy, step.blockedY);
    clamp(East, fx, step.blockedX);
    clamp(South, fy, step.blockedY);
    clamp(West, fx, step.blockedX);
}

}  // namespace

void ClearGrid(World& world) {
    for (MapCell& cell : world.MapCells) {
        cell.Visible = cell.SeenNow = {};
        cell.HitList = -1;
        cell.StaticModels.fill(kNoModel);
        cell.StaticKinds.fill(kEmptySlot);
    }
}

void ShowCellModels(const MapCell& cell, int seat, bool show) {
    const HitObjectPool& pool = CurHitObjects();
    for (INT16 at = cell.HitList; at != kNoHitObject; at = pool.HitObjects[at].Next) {
        const HitObject& object = pool.HitObjects[at];
        const bool body = (object.Type == HitPlayer || object.Type == HitEnemy) && object.BodyIndex >= 0;
        if (body && show) ShowBodyParts(BodyAt(object.BodyIndex), seat);
        if (body && !show) HideBodyParts(BodyAt(object.BodyIndex), seat);
        if (!body && show) ShowModel(object.Id, seat);
        if (!body && !show) HideModel(object.Id, seat);
    }
    for (const INT16 model : cell.StaticModels) {
        if (model == kNoModel) continue;
        if (show)
            ShowModel(model, seat);
        else
            HideModel(model, seat);
    }
}

void UpdateCellVisibility(const GAMEDATA& game, World& world, int gx, int gy, int seat) {
    const int unit = UnitOfView(game, seat);
    if (!isOnGrid(gx, gy) || unit < 0) return;
    forEachVisible(game, cellIndex(gx, gy), [&](int seen) { world.MapCells[seen].SeenNow[unit] = 1; });
    for (int s = 0; s < world.SectionCount; ++s) {
        MapCell& cell = world.MapCells[world.Sections[s].cell];
        if (cell.Visible[unit] && !cell.SeenNow[unit]) {
            cell.Visible[unit] = 0;
            ShowCellModels(cell, seat, false);
        } else if (!cell.Visible[unit] && cell.SeenNow[unit]) {
            cell.Visible[unit] = 1;
            ShowCellModels(cell, seat, true);
        }
        cell.SeenNow[unit] = 0;
    }
}

void MarkCellsSeen(const GAMEDATA& game, World& world, FLOAT32 x, FLOAT32 y, int seat) {
    const int unit = UnitOfView(game, seat);
    if (!game.seatActive(seat) || unit < 0) return;
    for (MapCell& cell : world.MapCells) cell.Visible[unit] = cell.SeenNow[unit] = 0;
    const int gx = gridOf(x), gy = gridOf(y);
    if (!isOnGrid(gx, gy)) return;
    forEachVisible(game, cellIndex(gx, gy), [&](int seen) {
        world.MapCells[seen].Visible[unit] = 1;
        ShowCellModels(world.MapCells[seen], seat, true);
    });
}

bool Walker::blockedBy(UINT8 wall) const {
    const bool flies = manType == 4 || (!player && manType == 7);
    return flies ? (wall & 1) != 0 : wall != Open;
}

const Door* DoorOfSection(const World& world, int section) {
    for (int d = 0; d < world.DoorCount; ++d)
        if (world.Doors[d].section == section) return &world.Doors[d];
    return nullptr;
}

GridStep StepOnGrid(const World& world, Walker walker, QRCVEC from, QRCVEC to, int body) {
    GridStep step{from};
    const int gx = gridOf(to.x), gy = gridOf(to.y);
    if (!isOnGrid(gx, gy)) {
        LogMessage("Player %i Moved to map %i, %i \n", body, gx, gy);
        return step;
    }
    const int s = world.sectionAt(gx, gy);
    const MapCell& cell = world.cell(gx, gy);
    if (s == kNoSection || (walker.stoppedByFloor() && cell.Floor != 0)) {
        DebugPrint("Eeek, ThisSect = %i \n", s);
        if (s != kNoSection) DebugPrint("Floor = %i \n", cell.Floor);
        return step;
    }
    const Section& section = world.Sections[s];
    FLOAT32 fx = to.x - FLOAT32(section.x), fy = to.y - FLOAT32(section.y);
    clampToWalls(cell, walker, fx, fy, step);
    if (section.shape == DoorSection) {
        const Door* door = DoorOfSection(world, s);
        if (!door) FatalExitNow("Could not find door in section %i", s);
        clampAcrossDoor(*door, fx, fy, step);
        holdAtDoor(*door, from, fx, fy, step);
    }
    step.point = {FLOAT32(section.x) + fx, FLOAT32(section.y) + fy, to.z};
    step.allowed = true;
    return step;
}

bool DoorOccupied(const GAMEDATA& game, const World& world, const Door& door) {
    const int gx = cellX(door.cell), gy = cellY(door.cell);
    const CellStep along = kSteps[door.facing & 3];
    const HitObjectPool& pool = HitObjectsOf(game);
    for (const int k : {-1, 0, 1}) {
        if (!isOnGrid(gx + k * along.dx, gy + k * along.dy)) continue;
        for (INT16 at = world.cell(gx + k * along.dx, gy + k * along.dy).HitList; at != kNoHitObject;
             at = pool.HitObjects[at].Next)
            if (pool.HitObjects[at].Type == HitPlayer || pool.HitObjects[at].Type == HitEnemy) return true;
    }
    return world.DoorsOpen != 0;
}

void UpdateDoors(GAMEDATA& game, World& world) {
    static constexpr std::array<CellStep, kDirections> kOutwards{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
    for (int index = 0; index < world.DoorCount; ++index) {
        Door& door = world.Doors[index];
        const bool occupied = DoorOccupied(game, world, door);
        if (door.open && !occupied) {
            door.open = 0;
            PlayWorldEvent(EventDoorSlides, kEverySeatHears, door.leftLeaf);
            door.moving = door.moving == 0 ? -kDoorTicks : door.moving - kDoorTicks;
        } else if (!door.open && occupied) {
            door.open = 1;
            PlayWorldEvent(EventDoorSlides, kEverySeatHears, door.rightLeaf);
            door.moving = door.moving == 0 ? kDoorTicks : door.moving + kDoorTicks;
        }
        if (door.moving == 0) continue;
        const FLOAT32 step = door.moving > 0 ? kDoorStep : -kDoorStep;
        const CellStep out = kOutwards[door.facing & 3];
        for (const auto& [leaf, sign] : {std::pair{door.leftLeaf, -1.0f}, std::pair{door.rightLeaf, 1.0f}}) {
            if (leaf < 0 || leaf >= static_cast<int>(world.Models.size())) continue;
            QRCVEC& at = world.Models[leaf].position;
            at.x += sign * step * FLOAT32(out.dx);
            at.y += sign * step * FLOAT32(out.dy);
            ModelAt(leaf).model.mat.setRow(QRCMAT::Position, at);
            game.ModelDirty[leaf] |= kMovedBit;
        }
        door.openedDistance += door.moving > 0 ? INT32(kDoorStep) : -INT32(kDoorStep);
        door.moving += door.moving > 0 ? -1 : 1;
    }
}

}  // namespace plh
