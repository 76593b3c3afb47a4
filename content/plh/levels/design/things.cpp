#include <algorithm>
#include <optional>

#include "content/plh/levels/design/analysis.h"
#include "content/plh/levels/design/drawing.h"

namespace heist {
namespace {

constexpr int kArrowsOfASeat = 3;

struct Thing {
    char letter;
    ObjectKind kind;
    std::int8_t subtype;
    enum Facing { Ahead, Start, OnWall, WallBehind, Corner } facing;
};

constexpr std::array<Thing, 20> kThings{{
    {'1', PlayerStart, 0, Thing::Start},
    {'2', PlayerStart, 1, Thing::Start},
    {'3', PlayerStart, 2, Thing::Start},
    {'4', PlayerStart, 3, Thing::Start},
    {'r', TargetObject, RedTarget, Thing::OnWall},
    {'y', TargetObject, YellowTarget, Thing::OnWall},
    {'b', TargetObject, BlueTarget, Thing::OnWall},
    {'g', TargetObject, GreenTarget, Thing::OnWall},
    {'c', TargetObject, CommonTarget, Thing::OnWall},
    {'$', TargetObject, SpecialTarget, Thing::Ahead},
    {'M', EnemyObject, Mech, Thing::Ahead},
    {'F', EnemyObject, FlyBoy, Thing::Ahead},
    {'S', EnemyObject, Spinner, Thing::Ahead},
    {'B', EnemyObject, Bat, Thing::Ahead},
    {'o', ItemObject, Coin, Thing::Ahead},
    {'x', ItemObject, FullCrate, Thing::Ahead},
    {'k', ItemObject, SecurityCamera, Thing::Corner},
    {'l', ItemObject, Laser, Thing::WallBehind},
    {'n', ItemObject, Balloon, Thing::Ahead},
    {'p', ItemObject, PipeEnding, Thing::OnWall},
}};

bool walled(const Terrain& terrain, int cell, int side) { return terrain.at(cell).walls[side] != Open; }

// North first, then the other sides in turn: the way that a start or an enemy looks.
std::optional<int> openSide(const Terrain& terrain, int cell) {
    for (int side = 0; side < kDirections; ++side)
        if (!walled(terrain, cell, side)) return side;
    return std::nullopt;
}

// The side along which a walker can go furthest before a wall stops it: a start looks down the longest way
// out of its room or corridor rather than at the nearest wall. Ties go to the first side from north.
int longestWay(const Terrain& terrain, int cell) {
    int best = North, bestSteps = -1;
    for (int side = 0; side < kDirections; ++side) {
        int steps = 0;
        for (int at = cell; terrain.walks(at, side); at = *neighbour(at, side)) ++steps;
        if (steps > bestSteps) {
            best = side;
            bestSteps = steps;
        }
    }
    return best;
}

// A wall with the open floor in front of it, where it can be seen; then any wall.
std::optional<int> wallSide(const Terrain& terrain, int cell) {
    for (int side = 0; side < kDirections; ++side)
        if (walled(terrain, cell, side) && !walled(terrain, cell, opposite(side))) return side;
    for (int side = 0; side < kDirections; ++side)
        if (walled(terrain, cell, side)) return side;
    return std::nullopt;
}

// The corner of the two walls that a camera is hung in: corner d lies between sides d - 1 and d.
int cornerOf(const Terrain& terrain, int cell) {
    int best = 0, bestWalls = -1;
    for (int d = 0; d < kDirections; ++d) {
        const int walls = int(walled(terrain, cell, turned(d, 3))) + int(walled(terrain, cell, d));
        if (walls > bestWalls) {
            best = d;
            bestWalls = walls;
        }
    }
    return best;
}

int facingOf(const Drawing& drawing, const Terrain& terrain, int cell, Thing::Facing how) {
    switch (how) {
        case Thing::Corner: return cornerOf(terrain, cell);
        // In the start room the host stands two cells north of each start, and the seat faces him.
        case Thing::Start:
            if (drawing.plan.level > 0) return longestWay(terrain, cell);
            return openSide(terrain, cell).value_or(North);
        case Thing::OnWall:
            if (const auto side = wallSide(terrain, cell)) return *side;
            drawing.fail(cell, "this needs a wall to hang on");
        case Thing::WallBehind:
            if (const auto side = wallSide(terrain, cell)) return opposite(*side);
            drawing.fail(cell, "this needs a wall behind it");
        default: return openSide(terrain, cell).value_or(North);
    }
}

}  // namespace

std::vector<LevelRecord> thingsOf(const Drawing& drawing, const Terrain& terrain) {
    std::vector<LevelRecord> records;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const char letter = drawing.things[cell];
        if (letter == '.') continue;
        const auto thing = std::ranges::find(kThings, letter, &Thing::letter);
        if (thing == kThings.end()) drawing.fail(cell, std::string("an unknown thing '") + letter + "'");
        if (!drawing.hasFloor(cell)) drawing.fail(cell, "a thing that stands on no floor");
        const int facing = facingOf(drawing, terrain, cell, thing->facing);
        records.push_back({thing->kind, 0, thing->subtype, std::int8_t(cellX(cell)), std::int8_t(cellY(cell)), 1,
                           std::int8_t(facing)});
    }
    return records;
}

std::vector<LevelRecord> arrowsOf(const Drawing& drawing, std::span<const LevelRecord> records) {
    const RouteBytes routes = routesOf(records);
    const Terrain terrain = terrainOf(records);
    std::array<bool, kGridCells> taken{};
    std::vector<LevelRecord> arrows;
    for (const LevelRecord& record : records) {
        if (record.kind != PlayerStart) continue;
        const int seat = record.subtype;
        int cell = cellIndex(record.gx, record.gy), laid = 0;
        for (int steps = 0; steps < kGridCells && laid < kArrowsOfASeat; ++steps) {
            const int side = routes[routeOffset(seat, 0, cell)];
            if (side >= kDirections) break;
            int ways = 0;
            for (int s = 0; s < kDirections; ++s) ways += terrain.walks(cell, s);
            if (steps > 0 && ways >= 3 && !taken[cell] && drawing.things[cell] == '.') {
                taken[cell] = true;
                arrows.push_back({ItemObject, 0, std::int8_t(RedArrow + seat), std::int8_t(cellX(cell)),
                                  std::int8_t(cellY(cell)), 1, std::int8_t(side)});
                ++laid;
            }
            cell = *neighbour(cell, side);
        }
    }
    return arrows;
}

}  // namespace heist
