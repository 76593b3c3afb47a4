#include "content/plh/levels/design/plan.h"

#include <optional>

#include "content/plh/levels/design/analysis.h"
#include "content/plh/levels/design/drawing.h"

namespace heist {

Drawing drawingOf(const LevelPlan& plan) {
    Drawing drawing{plan};
    std::string_view text = plan.plans;
    while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    for (int row = 0; row < kGridSide; ++row) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const std::string where = "level " + std::to_string(plan.level) + " row " + std::to_string(row);
        kit::require(line.size() == 2 * kGridSide + 1, where, "a plan's line is 25 cells, a space and 25 cells");
        for (int gx = 0; gx < kGridSide; ++gx) {
            const int cell = cellIndex(gx, kGridSide - 1 - row);
            drawing.floor[cell] = line[gx];
            drawing.things[cell] = line[kGridSide + 1 + gx];
        }
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    return drawing;
}

namespace {

int closedSides(const Drawing& drawing, int cell) {
    int mask = 0;
    for (int side = 0; side < kDirections; ++side)
        if (!drawing.opens(cell, side)) mask |= 1 << side;
    return mask;
}

int blockedMask(const SectionWalls& walls, int facing) {
    int mask = 0;
    for (int side = 0; side < kDirections; ++side)
        if (wallOnSide(walls, facing, side) != Open) mask |= 1 << side;
    return mask;
}

struct Fitted {
    SectionShape shape;
    SectionStyle style;
    int facing;
};

std::optional<Fitted> fit(int closed, SectionStyle style) {
    for (const SectionKind& kind : kSectionKinds) {
        if (kind.style != style || !kind.setsWalls || kind.shape == RoomDoorway) continue;
        for (int d = 0; d < kDirections; ++d)
            if (blockedMask(kind.walls, d) == closed) return Fitted{kind.shape, kind.style, d};
    }
    return std::nullopt;
}

constexpr std::int8_t kUpperStorey = 2;

std::array<SectionStyle, 3> stylesFor(char floor) {
    switch (floor) {
        case 'R': return {Room, FullTunnel, OpenTunnel};
        case 'O': return {OpenTunnel, FullTunnel, Room};
        default: return {FullTunnel, Room, OpenTunnel};
    }
}

// Room edges and duct junctions take one of their decorated models now and then, chosen by the height byte.
LevelRecord decorated(LevelRecord record) {
    const int pick = (record.gx * 7 + record.gy * 3) % 10;
    if (record.subtype != TJunction || pick >= kRoomDecorations) return record;
    if (record.style == Room) {
        record.style = DecoratedRoom;
        record.height = static_cast<std::int8_t>(pick == 0 ? kRoomDecorations : pick);
    } else if (record.style == FullTunnel && pick < 3) {
        record.style = DecoratedTunnel;
        record.height = static_cast<std::int8_t>(pick + 1);
    }
    return record;
}

LevelRecord doorRecord(const Drawing& drawing, int cell) {
    const int gx = cellX(cell), gy = cellY(cell);
    const bool alongY = drawing.opens(cell, North) && drawing.opens(cell, South);
    const bool alongX = drawing.opens(cell, East) && drawing.opens(cell, West);
    if (alongX == alongY) drawing.fail(cell, "a door needs floor on two opposite sides and walls on the others");
    int facing = alongY ? North : East;
    for (const VaultDoor& entry : kVaultRooms[drawing.plan.level].doors)
        if (entry.gx == gx && entry.gy == gy && drawing.plan.level > 0) facing = entry.facing;
    return {SectionObject, FullTunnel, DoorSection, std::int8_t(gx), std::int8_t(gy), 1, std::int8_t(facing)};
}

LevelRecord sectionRecord(const Drawing& drawing, int cell) {
    if (drawing.floor[cell] == 'D') return doorRecord(drawing, cell);
    const std::int8_t gx = std::int8_t(cellX(cell)), gy = std::int8_t(cellY(cell));
    const int closed = closedSides(drawing, cell);
    if (drawing.floor[cell] == 'R' && closed == 0) {
        for (int side = 0; side < kDirections; ++side) {
            if (drawing.floor[*neighbour(cell, side)] != 'R')
                return {SectionObject, Room, RoomDoorway, gx, gy, 1, std::int8_t(side)};
        }
    }
    for (const SectionStyle style : stylesFor(drawing.floor[cell])) {
        if (const auto fitted = fit(closed, style))
            return decorated({SectionObject, fitted->style, fitted->shape, gx, gy, 1, std::int8_t(fitted->facing)});
    }
    drawing.fail(cell, "no section has walls where this cell needs them");
}

// A room stands a storey above the ducts, doors and galleries that open off it: over each such opening a wall
// of the upper storey closes the room, as a second record of the room's cell.
std::vector<LevelRecord> withLintels(const std::vector<LevelRecord>& sections) {
    const Terrain terrain = terrainOf(sections);
    std::vector<LevelRecord> records;
    for (const LevelRecord& record : sections) {
        records.push_back(record);
        const int cell = cellIndex(record.gx, record.gy);
        for (int side = 0; side < kDirections; ++side) {
            if (terrain.stepsDown(cell, side))
                records.push_back(
                    {SectionObject, Room, ExtraWall, record.gx, record.gy, kUpperStorey, std::int8_t(side)});
        }
    }
    return records;
}

}  // namespace

std::vector<LevelRecord> sectionsOf(const Drawing& drawing) {
    std::vector<LevelRecord> records;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const char floor = drawing.floor[cell];
        if (floor == '.') continue;
        if (floor != 'R' && floor != 'T' && floor != 'O' && floor != 'D') drawing.fail(cell, "an unknown floor");
        records.push_back(sectionRecord(drawing, cell));
    }
    return withLintels(records);
}

}  // namespace heist

namespace heist {

std::vector<LevelRecord> recordsOf(const LevelPlan& plan) {
    const Drawing drawing = drawingOf(plan);
    std::vector<LevelRecord> records = sectionsOf(drawing);
    const std::vector<LevelRecord> things = thingsOf(drawing, terrainOf(records));
    records.insert(records.end(), things.begin(), things.end());
    const std::vector<LevelRecord> arrows = arrowsOf(drawing, records);
    records.insert(records.end(), arrows.begin(), arrows.end());
    records.push_back({EndOfLevel, 0, 0, 0, 0, 0, 0});
    return records;
}

}  // namespace heist
