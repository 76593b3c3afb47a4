#include "games/PLH/world/sections.h"

#include <string>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/placement.h"

namespace plh {
namespace {

constexpr FLOAT32 kRailOffset = 2390;
constexpr FLOAT32 kFrontPieceOffset = 2515;  // an extra wall or a cove, against the front side
constexpr int kRoofOverTallRoom = 3;         // a roof record of this height only raises the ceiling
constexpr INT32 kRailBias = 11;
constexpr INT32 kLeafBias = 2;
constexpr INT32 kFrameBias = 1;

// The names the decorated T-junctions' models are given, by their number.
constexpr std::array<std::string_view, kRoomDecorations> kDecorationNames{
    "Decoration T-Junc Tunnel 0", "Decoration T-Junc Tunnel 1", "Decoration T-Junc Tunnel 2",
    "Decoration T-Junc Tunnel 3", "Decoration T-Junc Tunnel 4", "Decoration T-Junc Tunnel 5",
    "Decoration T-Junc Tunnel 6"};

struct DoorLeaves {
    std::string_view left, right;
};
DoorLeaves doorLeavesOf(int level) {
    if (level == 0 || level == 3 || level == 6) return {"stripe1", "stripe2"};
    if (level == 5) return {"zone1", "zone2"};
    return {"door1", "door2"};
}

// What one record builds on the section it belongs to.
struct Build {
    World& world;
    int level;
    const LevelRecord& record;
    int sectionIndex;
    const Section& section;
    MapCell& cell;

    int facing() const { return record.direction & 3; }
    int h() const { return record.height; }
    QRCVEC centre(FLOAT32 z) const { return {FLOAT32(section.x), FLOAT32(section.y), z}; }

    int place(std::string_view model, std::string_view name, QRCVEC at, int turns, INT32 bias, bool isStatic) {
        const int entry = PlaceModel(world, {model, name, at, turns, INT16(sectionIndex), bias});
        if (entry != kNoEntry && isStatic) AddStaticModel(world, SectionGeometry, entry, record.gx, record.gy);
        return entry;
    }
    void setWalls(const SectionWalls& walls) {
        for (int k = 0; k < kDirections; ++k) cell.Walls[turned(facing(), k)] = walls[k];
    }
};

void setCeiling(Build& build, CeilingRule rule) {
    const int h = build.h();
    switch (rule) {
        case CeilingRule::Kept: return;
        case CeilingRule::Storey: build.cell.Ceiling = INT16(h * kStoreyHeight); return;
        case CeilingRule::TallRoom: build.cell.Ceiling = INT16(h * kStoreyHeight + kStoreyHeight); return;
        case CeilingRule::BelowFloor: build.cell.Ceiling = INT16(floorOfStorey(h)); return;
    }
}

void buildHandRail(Build& build) {
    const int d = build.facing();
    const bool alongLeft = build.record.subtype == Straight;
    const int side = alongLeft ? turned(d, 3) : d;
    const QRCVEC at = stepped(build.centre(build.cell.Floor), side, kRailOffset);
    build.place("Rail", "Hand rail", at, alongLeft ? d : d + 1, kRailBias, true);
}

void buildDecorated(Build& build, bool inRoom) {
    const int h = build.h();
    const bool variant = takesVariant(build.level, build.record.gx, build.record.gy);
    const int number = inRoom ? h % kRoomDecorations : h % kTunnelDecorations;
    const std::string_view model = !inRoom   ? kDecoratedTunnelModels[number]
                                   : variant ? kDecoratedVaultModels[number]
                                             : kDecoratedRoomModels[number];
    build.cell.Floor = 0;
    build.cell.Ceiling = INT16(inRoom ? kDecoratedRoomCeiling : kDecoratedTunnelCeiling);
    build.place(model, kDecorationNames[number], build.centre(0), build.facing(), 0, true);
    build.setWalls(kDecoratedWalls);
}

void buildDoor(Build& build) {
    World& world = build.world;
    const int index = world.DoorCount;
    if (index >= kMostDoors) FatalExitNow("TOO MANY DOORS !");
    const int d = build.facing();
    enum { NoVariant, InnerVariant, OuterVariant } side = NoVariant;
    for (const VaultDoor& entry : kVaultRooms[build.level].doors) {
        if (entry.gx != build.record.gx || entry.gy != build.record.gy) continue;
        side = entry.facing == d ? InnerVariant : OuterVariant;
        break;
    }
    build.cell.Ceiling = INT16(build.h() * kStoreyHeight);
    build.cell.Floor = INT16(floorOfStorey(build.h()));
    const QRCVEC floor = build.centre(build.cell.Floor);
    const DoorLeaves leaves = doorLeavesOf(build.level);
    Door& door = world.Doors[index];
    door = {};
    door.leftLeaf = build.place(leaves.left, "L Door", stepped(floor, d + 3, kDoorPieceOffset), d, kLeafBias, false);
    door.rightLeaf = build.place(leaves.right, "R Door", stepped(floor, d + 1, kDoorPieceOffset), d, kLeafBias, false);
    for (const int leaf : {door.leftLeaf, door.rightLeaf})
        if (leaf != kNoEntry) CreateHitObject(HitScenery, 0, leaf, build.record.gx, build.record.gy, build.h(), d);
    door.outerFrame = build.place(side == OuterVariant ? "ZTUNDOOR" : "FTUNDOOR", "Ext Door Frame",
                                  stepped(floor, d + 2, kDoorPieceOffset), d, kFrameBias, true);
    door.innerFrame = build.place(side == InnerVariant ? "ZTUNDOOR" : "FTUNDOOR", "Int Door Frame",
                                  stepped(floor, d, kDoorPieceOffset), d + 2, kFrameBias, true);
    door.facing = d;
    door.x = build.section.x;
    door.y = build.section.y;
    door.floor = build.cell.Floor;
    door.section = build.sectionIndex;
    door.cell = build.section.cell;
    build.setWalls(kDoorWalls);
    world.DoorCount = INT16(index + 1);
}

void buildFrontPiece(Build& build, const SectionKind& kind) {
    const int d = build.facing();
    const QRCVEC at = stepped(build.centre(FLOAT32(floorOfStorey(build.h()))), d, kFrontPieceOffset);
    build.place(kind.model, kind.shape == ExtraWall ? "Extra Wall" : "Cove thingy", at, d, 0, true);
    if (kind.shape == ExtraWall && build.h() == 1) build.cell.Walls[d] += kVaultWallBit;
}

void buildRoof(Build& build, const SectionKind& kind) {
    if (build.h() == kRoofOverTallRoom) {
        build.cell.Ceiling = 2 * kStoreyHeight;
        return;
    }
    build.place(kind.model, kind.model, build.centre(FLOAT32(floorOfStorey(build.h()))), build.facing(), 0, true);
    setCeiling(build, kind.ceiling);
}

void buildPrefabricated(Build& build, const SectionKind& kind) {
    const bool variant = !kind.variant.empty() && takesVariant(build.level, build.record.gx, build.record.gy);
    build.cell.Floor = INT16(floorOfStorey(build.h()));
    build.place(variant ? kind.variant : kind.model, kind.model, build.centre(build.cell.Floor), build.facing(), 0,
                true);
    if (kind.handRail) buildHandRail(build);
    setCeiling(build, kind.ceiling);
    build.setWalls(kind.walls);
}

}  // namespace

void BuildSection(World& world, int level, const LevelRecord& record) {
    const int index = world.SectionGrid[cellIndex(record.gx, record.gy)];
    const Section& section = world.Sections[index];
    Build build{world, level, record, index, section, world.cell(record.gx, record.gy)};
    const int shape = record.subtype;
    if (shape == TJunction && (record.style == DecoratedRoom || record.style == DecoratedTunnel)) {
        buildDecorated(build, record.style == DecoratedRoom);
        return;
    }
    if (shape == DoorSection) {
        buildDoor(build);
        return;
    }
    const auto kind = sectionKind(shape, record.style);
    if (!kind) {
        if (shape == 11 || shape < Straight || shape > RoomDoorway) DebugPrint("Unknown tunnel type %i\n", shape);
        return;
    }
    if (shape == Roof) {
        buildRoof(build, *kind);
    } else if (shape == ExtraWall || shape == Cove) {
        buildFrontPiece(build, *kind);
    } else {
        buildPrefabricated(build, *kind);
    }
}

}  // namespace plh
