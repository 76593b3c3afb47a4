#include "content/plh/levels/design/terrain.h"

namespace heist {
namespace {

void setWalls(Ground& ground, const SectionWalls& walls, int facing) {
    for (int k = 0; k < kDirections; ++k) ground.walls[turned(facing, k)] = walls[k];
}

void buildSection(Ground& ground, const LevelRecord& record) {
    const int d = record.direction & 3;
    const int shape = record.subtype;
    if (shape == TJunction && (record.style == DecoratedRoom || record.style == DecoratedTunnel)) {
        ground.floor = 0;
        ground.tall = record.style == DecoratedRoom;
        setWalls(ground, kDecoratedWalls, d);
        return;
    }
    if (shape == DoorSection) {
        ground.floor = floorOfStorey(record.height);
        ground.door = true;
        ground.tall = false;
        setWalls(ground, kDoorWalls, d);
        return;
    }
    const auto kind = sectionKind(shape, record.style);
    if (!kind) return;
    if (shape == ExtraWall && record.height == 1) ground.walls[d] += kVaultWallBit;
    if (shape == ExtraWall && record.height > 1) ground.closedAbove[d] = true;
    if (!kind->setsWalls) return;
    ground.floor = floorOfStorey(record.height);
    ground.tall = kind->ceiling == CeilingRule::TallRoom;
    setWalls(ground, kind->walls, d);
}

}  // namespace

std::optional<int> neighbour(int cell, int side) {
    const int gx = cellX(cell) + kSteps[side].dx, gy = cellY(cell) + kSteps[side].dy;
    if (!isOnGrid(gx, gy)) return std::nullopt;
    return cellIndex(gx, gy);
}

bool Terrain::walks(int cell, int side) const {
    const auto next = neighbour(cell, side);
    if (!next || !cells[cell].section || !cells[*next].section) return false;
    if (cells[cell].floor != 0 || cells[*next].floor != 0) return false;
    return cells[cell].walls[side] == Open && cells[*next].walls[opposite(side)] == Open;
}

bool Terrain::seesAcross(int cell, int side) const {
    const auto next = neighbour(cell, side);
    if (!next || !cells[cell].section || !cells[*next].section) return false;
    return (cells[cell].walls[side] & 1) == 0 && (cells[*next].walls[opposite(side)] & 1) == 0;
}

bool Terrain::stepsDown(int cell, int side) const {
    const auto next = neighbour(cell, side);
    if (!next || !cells[cell].tall || !cells[*next].section || cells[*next].tall) return false;
    return (cells[cell].walls[side] & 1) == 0;
}

Terrain terrainOf(std::span<const LevelRecord> records, bool barred) {
    Terrain terrain;
    for (const LevelRecord& record : records) {
        if (record.kind == EndOfLevel) break;
        if (!isOnGrid(record.gx, record.gy)) continue;
        const int cell = cellIndex(record.gx, record.gy);
        if (record.kind == SectionObject) {
            terrain.cells[cell].section = true;
            buildSection(terrain.cells[cell], record);
        }
        if (record.kind == TargetObject && record.subtype == SpecialTarget) terrain.vault = cell;
    }
    if (!barred || !terrain.vault) return terrain;
    for (int side = 0; side < kDirections; ++side) {
        if (const auto next = neighbour(*terrain.vault, side))
            terrain.cells[*next].walls[opposite(side)] += kVaultWallBit;
    }
    return terrain;
}

}  // namespace heist
