#include "content/plh/levels/design/checker.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "content/plh/levels/design/analysis.h"

namespace heist {
namespace {

constexpr int kFixedModels = 2 + 64 + 10 + 4 + 20 + 4 + 32 + 4 + 160 + 4;  // starfield and teleport, effects
constexpr int kPlayModels = 3 * 4;           // compasses, panels and timers, above the start room
constexpr int kTargetSlotsOfAnOwner = 14;    // the game files each owner's targets in this many slots
constexpr int kStartRoomModels = 2 + 4 * 5;  // the two signs, and each seat's four heads and host

struct Report {
    int level;
    std::vector<std::string> faults;

    void fault(std::string problem) { faults.push_back("level " + std::to_string(level) + ": " + problem); }
    void fault(int cell, std::string problem) {
        faults.push_back("level " + std::to_string(level) + " cell (" + std::to_string(cellX(cell)) + ", " +
                         std::to_string(cellY(cell)) + "): " + problem);
    }
};

std::vector<LevelRecord> readRecords(Report& report, std::span<const std::uint8_t> bytes) {
    std::vector<LevelRecord> records(bytes.size() / sizeof(LevelRecord));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(LevelRecord));
    if (records.size() > kMostLevelRecords)
        report.fault(std::to_string(records.size()) + " records, over " + std::to_string(kMostLevelRecords));
    const auto end = std::ranges::find(records, std::int8_t(EndOfLevel), &LevelRecord::kind);
    if (end == records.end()) report.fault("no record of kind -1 ends it");
    records.erase(end, records.end());
    std::erase_if(records, [&](const LevelRecord& record) {
        if (isOnGrid(record.gx, record.gy)) return false;
        report.fault("a record off the grid at " + std::to_string(record.gx) + ", " + std::to_string(record.gy));
        return true;
    });
    return records;
}

int modelsOfSection(const LevelRecord& record) {
    if (record.subtype == DoorSection) return 4;
    if (record.subtype == TJunction && (record.style == DecoratedRoom || record.style == DecoratedTunnel)) return 1;
    const auto kind = sectionKind(record.subtype, record.style);
    if (!kind) return 0;
    if (kind->shape == Roof && record.height == 3) return 0;
    return 1 + int(kind->handRail);
}

int modelsOfItem(const LevelRecord& record) {
    switch (record.subtype) {
        case Balloon:
        case Laser: return 2;
        case RedArrow:
        case YellowArrow:
        case BlueArrow:
        case GreenArrow:
        case Coin:
        case SecurityCamera:
        case FullCrate:
        case PipeEnding: return 1;
        default: return 0;
    }
}

void checkCounts(Report& report, std::span<const LevelRecord> records) {
    std::map<std::pair<int, int>, int> counts;
    std::array<int, kGridCells> sections{};
    for (const LevelRecord& record : records) {
        ++counts[{record.kind,
                  record.kind == SectionObject ? (record.subtype == DoorSection ? 1 : 0) : record.subtype}];
        if (record.kind == SectionObject) ++sections[cellIndex(record.gx, record.gy)];
        if (record.kind == EnemyObject && !isEnemyKind(record.subtype))
            report.fault(cellIndex(record.gx, record.gy), "an enemy of subtype " + std::to_string(record.subtype));
        if (record.kind == SectionObject && !sectionKind(record.subtype, record.style) &&
            record.subtype != DoorSection &&
            !(record.subtype == TJunction && (record.style == DecoratedRoom || record.style == DecoratedTunnel)))
            report.fault(cellIndex(record.gx, record.gy), "a section that builds nothing");
    }
    const auto count = [&](int kind, int subtype) { return counts[{kind, subtype}]; };
    const int cells = static_cast<int>(std::ranges::count_if(sections, [](int n) { return n > 0; }));
    int targets = 0, enemies = 0, arrows = 0;
    for (int subtype = 0; subtype <= SpecialTarget; ++subtype) targets += count(TargetObject, subtype);
    for (const int kind : {Mech, FlyBoy, Spinner, Bat}) enemies += count(EnemyObject, kind);
    for (int colour = RedArrow; colour <= GreenArrow; ++colour) arrows += count(ItemObject, colour);
    const struct {
        const char* what;
        int count, most;
    } limits[] = {
        {"sections", cells, kMostSections},
        {"doors", count(SectionObject, 1), kMostDoors},
        {"targets", targets, kMostTargets},
        {"bodies", 4 + enemies, kBodies},
        {"arrows", arrows, kMostArrows},
        {"pipe endings", count(ItemObject, PipeEnding), kMostPipeEndings},
        {"cameras", count(ItemObject, SecurityCamera), kMostCameras},
        {"balloons", count(ItemObject, Balloon), kMostBalloons},
        {"lasers", count(ItemObject, Laser), kMostLasers},
        {"coins and crates", count(ItemObject, Coin) + count(ItemObject, FullCrate), kMostCoins},
        {"crates", count(ItemObject, FullCrate), kMostCrates},
    };
    for (const auto& [what, n, most] : limits)
        if (n > most) report.fault(std::to_string(n) + " " + what + ", over " + std::to_string(most));
}

}  // namespace

int modelEntriesOf(int level, std::span<const LevelRecord> records) {
    int models = kFixedModels + (level > 0 ? kPlayModels : kStartRoomModels);
    for (const LevelRecord& record : records) {
        if (record.kind == EndOfLevel) break;
        switch (record.kind) {
            case SectionObject: models += modelsOfSection(record); break;
            case TargetObject: models += record.subtype == SpecialTarget ? 2 : 1; break;
            case EnemyObject:
                models += record.subtype == Mech ? 6 : record.subtype == Spinner ? 4 : record.subtype == Bat ? 3 : 1;
                break;
            case PlayerStart: models += 15; break;
            case ItemObject: models += modelsOfItem(record); break;
            default: break;
        }
    }
    return models;
}

}  // namespace heist

namespace heist {
namespace {

void checkStarts(Report& report, std::span<const LevelRecord> records, const Terrain& terrain) {
    std::array<int, 4> starts{};
    for (const LevelRecord& record : records) {
        if (record.kind != PlayerStart) continue;
        const int cell = cellIndex(record.gx, record.gy);
        if (record.subtype < 0 || record.subtype >= 4) {
            report.fault(cell, "a start for seat " + std::to_string(record.subtype));
            continue;
        }
        ++starts[record.subtype];
        if (!terrain.at(cell).section || terrain.at(cell).floor != 0) report.fault(cell, "a start on no floor");
        if (report.level > 0 && !terrain.walks(cell, record.direction & 3))
            report.fault(cell, "a start that faces a wall");
        if (report.level == 0 && record.gy > kGridSide - 3) report.fault(cell, "a start with no room for the host");
        if (report.level == 0 && record.gy <= kGridSide - 3 && !terrain.at(cell + 2).section)
            report.fault(cell, "a start whose host would stand on no floor");
    }
    for (int seat = 0; seat < 4; ++seat)
        if (starts[seat] != 1) report.fault(std::to_string(starts[seat]) + " starts for seat " + std::to_string(seat));
}

void checkTargets(Report& report, std::span<const LevelRecord> records, const Terrain& terrain) {
    std::array<int, SpecialTarget + 1> targets{};
    for (const LevelRecord& record : records) {
        const int cell = cellIndex(record.gx, record.gy);
        const bool onWall = record.kind == TargetObject ? record.subtype != SpecialTarget
                                                        : record.kind == ItemObject && record.subtype == PipeEnding;
        if (record.kind == TargetObject && record.subtype >= 0 && record.subtype <= SpecialTarget)
            ++targets[record.subtype];
        if (onWall && terrain.at(cell).walls[record.direction & 3] == Open) report.fault(cell, "hung on no wall");
        if (record.kind == ItemObject && record.subtype == Laser &&
            terrain.at(cell).walls[opposite(record.direction & 3)] == Open)
            report.fault(cell, "a laser with no wall behind it");
    }
    if (report.level == 0) {
        if (targets[SpecialTarget] != 0) report.fault("a vault in the start room");
        return;
    }
    if (targets[CommonTarget] > kTargetSlotsOfAnOwner)
        report.fault(std::to_string(targets[CommonTarget]) + " common targets, over " +
                     std::to_string(kTargetSlotsOfAnOwner));
    if (targets[SpecialTarget] != 1) report.fault(std::to_string(targets[SpecialTarget]) + " vaults, not one");
    for (int seat = RedTarget; seat <= GreenTarget; ++seat) {
        if (targets[seat] < 1 || targets[seat] > kOwnTargetsOfASeat)
            report.fault(std::to_string(targets[seat]) + " targets of seat " + std::to_string(seat) + ", not 1 to 5");
    }
}

void checkWalls(Report& report, const Terrain& terrain) {
    for (int cell = 0; cell < kGridCells; ++cell) {
        for (const int side : {North, East}) {
            const auto next = neighbour(cell, side);
            if (!next || !terrain.at(cell).section || !terrain.at(*next).section) continue;
            if (cell == terrain.vault || *next == terrain.vault) continue;  // its bars are on the outside only
            const bool here = terrain.at(cell).walls[side] == Open;
            const bool there = terrain.at(*next).walls[opposite(side)] == Open;
            if (here != there) report.fault(cell, "a wall on one side only, towards " + std::to_string(side));
        }
    }
}

// The builder adds a cell's further section records to the section made last, so they follow their cell's first
// record before another cell's section begins.
void checkSectionOrder(Report& report, std::span<const LevelRecord> records) {
    std::array<bool, kGridCells> started{};
    int last = -1;
    for (const LevelRecord& record : records) {
        if (record.kind != SectionObject) continue;
        const int cell = cellIndex(record.gx, record.gy);
        if (started[cell] && cell != last) report.fault(cell, "a section record apart from its cell's first");
        if (!started[cell]) last = cell;
        started[cell] = true;
    }
}

// A room two storeys high, open to a cell of one storey: a wall of the upper storey must close the room over the
// opening, or it shows the night through a hole above the lower ceiling.
void checkLintels(Report& report, const Terrain& terrain) {
    for (int cell = 0; cell < kGridCells; ++cell) {
        for (int side = 0; side < kDirections; ++side) {
            if (terrain.stepsDown(cell, side) && !terrain.at(cell).closedAbove[side])
                report.fault(cell,
                             "a room open to a lower ceiling with no wall above, towards " + std::to_string(side));
        }
    }
}

// The doors of the vault rooms that the game knows are where the level has its doors, along their passages.
void checkVaultDoors(Report& report, std::span<const LevelRecord> records) {
    if (report.level == 0) return;
    for (const VaultDoor& entry : kVaultRooms[report.level].doors) {
        if (entry.gx == 0 && entry.gy == 0) continue;
        const bool found = std::ranges::any_of(records, [&](const LevelRecord& record) {
            return record.kind == SectionObject && record.subtype == DoorSection && record.gx == entry.gx &&
                   record.gy == entry.gy && ((record.direction ^ entry.facing) & 1) == 0;
        });
        if (!found) report.fault(cellIndex(entry.gx, entry.gy), "no door where a vault room has its door");
    }
}

void checkViews(Report& report, std::span<const std::uint8_t> bytes, const Terrain& terrain) {
    if (bytes.size() != kViewFileBytes)
        return report.fault("a view file of " + std::to_string(bytes.size()) + " bytes");
    for (int cell = 0; cell < kGridCells; ++cell) {
        int count = 0;
        bool self = false, ended = false;
        for (int i = 0; i < kViewEntries && !ended; ++i) {
            const std::size_t at = (static_cast<std::size_t>(cell) * kViewEntries + i) * 2;
            const int seen = static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
            ended = seen == kEndOfView;
            if (ended) break;
            if (seen < 0 || seen >= kGridCells) report.fault(cell, "a view of cell " + std::to_string(seen));
            self = self || seen == cell;
            ++count;
        }
        if (!ended) report.fault(cell, "a view list without its end");
        if (terrain.at(cell).section && !self) report.fault(cell, "a view list without its own cell");
        if (count > kMostVisibleCells) report.fault(cell, "a view list of " + std::to_string(count) + " cells");
    }
}

// A cell that sees more than its view list holds loses the farthest, and the game draws them black.
void checkSight(Report& report, const Terrain& terrain) {
    for (int cell = 0; cell < kGridCells; ++cell) {
        const auto seen = static_cast<int>(cellsSeenFrom(terrain, cell).size());
        if (seen > kMostVisibleCells)
            report.fault(cell, "sees " + std::to_string(seen) + " cells, over the " +
                                   std::to_string(kMostVisibleCells) + " of a view list");
    }
}

// The cells that the first seat's start can reach on foot.
std::array<bool, kGridCells> reachable(std::span<const LevelRecord> records, const Terrain& terrain) {
    std::array<bool, kGridCells> reached{};
    std::deque<int> waiting;
    for (const LevelRecord& record : records)
        if (record.kind == PlayerStart && waiting.empty()) waiting.push_back(cellIndex(record.gx, record.gy));
    for (const int cell : waiting) reached[cell] = true;
    while (!waiting.empty()) {
        const int cell = waiting.front();
        waiting.pop_front();
        for (int side = 0; side < kDirections; ++side) {
            const auto next = neighbour(cell, side);
            if (!next || reached[*next] || !terrain.walks(cell, side)) continue;
            reached[*next] = true;
            waiting.push_back(*next);
        }
    }
    return reached;
}

void checkRoutes(Report& report, std::span<const LevelRecord> records, std::span<const std::uint8_t> bytes,
                 const Terrain& terrain) {
    const auto reached = reachable(records, terrain);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const bool floor = terrain.at(cell).section && terrain.at(cell).floor == 0;
        if (floor && !reached[cell] && cell != terrain.vault) report.fault(cell, "a floor that no one can reach");
    }
    for (const LevelRecord& record : records) {
        const int cell = cellIndex(record.gx, record.gy);
        if ((record.kind == PlayerStart || record.kind == TargetObject) && !reached[cell] && cell != terrain.vault)
            report.fault(cell, "out of everyone's reach");
    }
    if (report.level == 0) return;
    if (bytes.size() != kRouteBytes) return report.fault("a route file of " + std::to_string(bytes.size()) + " bytes");
    const Terrain open = terrainOf(records, false);
    const auto targets = routeTargets(records);
    for (int seat = 0; seat < 4; ++seat) {
        for (int layer = 0; layer < kRouteLayers; ++layer) {
            if (targets[seat][layer] < 0) continue;
            const Terrain& ground = layer == kVaultLayer ? open : terrain;
            for (int from = 0; from < kGridCells; ++from) {
                if (!reached[from]) continue;
                int cell = from;
                for (int steps = 0; steps < kGridCells && cell != targets[seat][layer]; ++steps) {
                    const int side = bytes[routeOffset(seat, layer, cell)];
                    if (side >= kDirections || !ground.walks(cell, side)) break;
                    cell = *neighbour(cell, side);
                }
                if (cell != targets[seat][layer])
                    report.fault(
                        from, "no route for seat " + std::to_string(seat) + " to its target " + std::to_string(layer));
            }
        }
    }
}

}  // namespace

std::vector<std::string> checkLevel(int level, std::span<const std::uint8_t> levelFile,
                                    std::span<const std::uint8_t> viewFile, std::span<const std::uint8_t> routeFile) {
    Report report{level, {}};
    const std::vector<LevelRecord> records = readRecords(report, levelFile);
    const Terrain terrain = terrainOf(records);
    checkCounts(report, records);
    checkStarts(report, records, terrain);
    checkTargets(report, records, terrain);
    checkWalls(report, terrain);
    checkSectionOrder(report, records);
    checkVaultDoors(report, records);
    checkLintels(report, terrain);
    checkViews(report, viewFile, terrain);
    checkSight(report, terrain);
    checkRoutes(report, records, routeFile, terrain);
    const int models = modelEntriesOf(level, records);
    if (models >= kModelEntries)
        report.fault(std::to_string(models) + " model entries, not under " + std::to_string(kModelEntries));
    return report.faults;
}

}  // namespace heist
