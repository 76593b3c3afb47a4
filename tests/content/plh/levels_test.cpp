#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "content/plh/levels/design/analysis.h"
#include "content/plh/levels/design/checker.h"
#include "content/plh/levels/design/plan.h"
#include "tests/support/test_pc.h"

namespace heist {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(Levels, TheShippedLevelsPassTheirChecks) {
    test::Pc pc;
    pc.install("PLH/levels");
    for (int level = 0; level < kLevels; ++level) {
        const auto read = [&](LevelFile file) {
            const std::string bytes = pc.read("c:\\PLH\\" + levelFileName(level, file));
            return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        };
        const auto records = read(LevelFile::Objects), views = read(LevelFile::Views);
        const auto routes = read(LevelFile::Routes);
        EXPECT_EQ(views.size(), 82500u);
        EXPECT_EQ(routes.size(), level == 0 ? 0u : 15000u);
        EXPECT_THAT(checkLevel(level, records, views, routes), testing::IsEmpty()) << "level " << level;
    }
}

// A shipped level's files, to be broken.
struct Files {
    int level;
    std::vector<LevelRecord> records;
    ViewLists views;
    RouteBytes routes;
    bool keepViews = false, keepRoutes = false;

    explicit Files(int level) : level(level), records(recordsOf(levelPlans()[level])) {
        views = viewListsOf(terrainOf(records));
        routes = routesOf(records);
    }
    LevelRecord* find(ObjectKind kind, int subtype) {
        const auto found =
            std::ranges::find_if(records, [&](const LevelRecord& r) { return r.kind == kind && r.subtype == subtype; });
        return found == records.end() ? nullptr : &*found;
    }
    void insert(const LevelRecord& record, int times = 1) { records.insert(records.end() - 1, times, record); }
    std::vector<std::string> check() {
        if (!keepViews) views = viewListsOf(terrainOf(records));
        if (!keepRoutes) routes = routesOf(records);
        const auto view = viewFileOf(views);
        return checkLevel(level, levelFileOf(records), view,
                          level > 0 ? std::span<const std::uint8_t>(routes) : std::span<const std::uint8_t>());
    }
};

// A level's records after its plans have the floor of some cells redrawn.
std::vector<LevelRecord> redrawn(int level, std::initializer_list<std::pair<int, int>> cells, char floor) {
    const LevelPlan& shipped = levelPlans()[level];
    std::string plans(shipped.plans);
    constexpr std::size_t kLine = 2 * kGridSide + 2;  // both plans and the line's end
    for (const auto& [gx, gy] : cells) plans[1 + (kGridSide - 1 - gy) * kLine + gx] = floor;
    return recordsOf({level, shipped.title, plans});
}

TEST(Levels, ABrokenCopyFailsNamingTheLevelAndTheCell) {
    const struct {
        int level;
        std::function<void(Files&)> damage;
        std::string fault;
    } cases[] = {
        {1, [](Files& f) { f.find(PlayerStart, 0)->kind = ItemObject; }, "level 1: 0 starts for seat 0"},
        {1, [](Files& f) { f.insert(*f.find(PlayerStart, 2)); }, "level 1: 2 starts for seat 2"},
        {0, [](Files& f) { f.find(PlayerStart, 3)->gy = 23; }, "a start with no room for the host"},
        {0, [](Files& f) { f.find(PlayerStart, 0)->gy = 15; }, "level 0 cell (10, 15): a start whose host would"},
        {3, [](Files& f) { f.find(PlayerStart, 0)->direction = North; },
         "level 3 cell (6, 22): a start that faces a wall"},
        {7,
         [](Files& f) {
             f.insert({TargetObject, 0, CommonTarget, 4, 22, 1, East}, 11);
         },
         "level 7: 15 common targets, over 14"},
        {4,
         [](Files& f) {
             for (LevelRecord& r : f.records)
                 if (r.kind == SectionObject && r.gx == 14 && r.gy == 4) r.subtype = Straight;
         },
         "level 4 cell (14, 4): no door where a vault room has its door"},
        {1, [](Files& f) { f.insert(*f.find(TargetObject, SpecialTarget)); }, "level 1: 2 vaults, not one"},
        {0,
         [](Files& f) {
             f.insert({TargetObject, 0, SpecialTarget, 12, 10, 1, 0});
         },
         "a vault in the start room"},
        {2, [](Files& f) { f.insert(*f.find(TargetObject, RedTarget), 3); }, "level 2: 6 targets of seat 0"},
        {1,
         [](Files& f) {
             while (LevelRecord* blue = f.find(TargetObject, BlueTarget)) blue->kind = ItemObject;
         },
         "level 1: 0 targets of seat 2"},
        {1, [](Files& f) { f.find(TargetObject, RedTarget)->direction = 1; }, "level 1 cell (2, 11): hung on no wall"},
        {1, [](Files& f) { f.find(EnemyObject, Mech)->subtype = 5; }, "an enemy of subtype 5"},
        {1, [](Files& f) { f.records.pop_back(); }, "level 1: no record of kind -1 ends it"},
        {1,
         [](Files& f) {
             f.insert({ItemObject, 0, Coin, 30, 2, 1, 0});
         },
         "a record off the grid at 30, 2"},
        {1,
         [](Files& f) {
             f.insert({SectionObject, FullTunnel, Crossroads, 0, 24, 1, 0});
         },
         "level 1 cell (0, 24): a floor that no one can reach"},
        {1,
         [](Files& f) {
             f.insert({SectionObject, FullTunnel, 11, 12, 12, 1, 0});
         },
         "a section that builds nothing"},
        {1,
         [](Files& f) {
             f.insert({ItemObject, 0, Coin, 12, 6, 1, 0}, 51 - 6 - 3);
         },
         "51 coins and crates, over 50"},
        {1,
         [](Files& f) {
             f.insert({EnemyObject, 0, Bat, 12, 6, 1, 0}, kBodies);
         },
         "bodies, over 48"},
        {1,
         [](Files& f) {
             f.insert({SectionObject, Room, Cove, 12, 6, 1, 0}, 420);
             f.insert({EnemyObject, 0, Mech, 12, 6, 1, 0}, 40);
         },
         "model entries, not under 1300"},
        {1,
         [](Files& f) {  // a duct that is walled on one side, where its neighbour is open
             for (LevelRecord& r : f.records)
                 if (r.kind == SectionObject && r.gx == 12 && r.gy == 8) r.direction ^= 1;
         },
         "level 1 cell (12, 8): a wall on one side only"},
        {1,
         [](Files& f) {
             f.keepViews = true;
             for (std::int16_t& cell : f.views[cellIndex(12, 13)]) cell = 100;
         },
         "level 1 cell (12, 13): a view list without its end"},
        {1,
         [](Files& f) {
             f.keepViews = true;
             f.views[cellIndex(12, 13)][3] = 700;
         },
         "level 1 cell (12, 13): a view of cell 700"},
        {1,
         [](Files& f) {
             f.keepViews = true;
             f.views[cellIndex(12, 13)][0] = f.views[cellIndex(12, 13)][1];
         },
         "level 1 cell (12, 13): a view list without its own cell"},
        {1,
         [](Files& f) {
             f.keepRoutes = true;
             f.routes[routeOffset(0, 0, cellIndex(12, 21))] = kNoStep;
         },
         "level 1 cell (12, 21): no route for seat 0 to its target 0"},
        {3,
         [](Files& f) {
             f.keepRoutes = true;
             f.routes[routeOffset(2, kVaultLayer, cellIndex(12, 10))] = West;  // into a pillar
         },
         "level 3 cell (12, 10): no route for seat 2 to its target 5"},
        {4,
         [](Files& f) {  // the directors' suite without the wall over its duct
             std::erase_if(f.records, [](const LevelRecord& r) {
                 return r.kind == SectionObject && r.subtype == ExtraWall && r.gx == 12 && r.gy == 20;
             });
         },
         "level 4 cell (12, 20): a room open to a lower ceiling with no wall above, towards 2"},
        {4,
         [](Files& f) {  // the wall over the directors' duct moved to the end, after other cells' sections
             const auto wall = std::ranges::find_if(f.records, [](const LevelRecord& r) {
                 return r.kind == SectionObject && r.subtype == ExtraWall && r.gx == 12 && r.gy == 20;
             });
             const LevelRecord moved = *wall;
             f.records.erase(wall);
             f.insert(moved);
         },
         "level 4 cell (12, 20): a section record apart from its cell's first"},
        {1, [](Files& f) { f.find(PlayerStart, 1)->gx = 0; }, "level 1 cell (0, 22): a start on no floor"},
        {3,
         [](Files& f) {  // at the start, shining the way it faces
             const LevelRecord start = *f.find(PlayerStart, 0);
             f.insert({ItemObject, 0, Laser, start.gx, start.gy, 1, std::int8_t(opposite(start.direction & 3))});
         },
         "level 3 cell (6, 22): a laser with no wall behind it"},
        {1,
         [](Files& f) {
             f.insert({ItemObject, 0, Coin, 12, 6, 1, 0}, kMostLevelRecords);
         },
         "records, over 750"},
        {1,
         [](Files& f) {  // the cashiers' hall without the counters beside its cage
             f.records =
                 redrawn(1, {{10, 11}, {10, 13}, {10, 14}, {10, 15}, {14, 11}, {14, 13}, {14, 14}, {14, 15}}, 'R');
         },
         "level 1 cell (11, 13): sees 79 cells, over the 65 of a view list"},
    };
    for (const auto& [level, damage, fault] : cases) {
        SCOPED_TRACE(fault);
        Files files(level);
        ASSERT_THAT(files.check(), testing::IsEmpty());
        damage(files);
        EXPECT_THAT(files.check(), Contains(HasSubstr(fault)));
    }
}

// Each limit of the game's tables, one over.
TEST(Levels, ALevelOverALimitOfTheGamesTablesFails) {
    const struct {
        int subtype, most;
        const char* what;
    } items[] = {
        {RedArrow, kMostArrows, "arrows"},
        {PipeEnding, kMostPipeEndings, "pipe endings"},
        {SecurityCamera, kMostCameras, "cameras"},
        {Balloon, kMostBalloons, "balloons"},
        {Laser, kMostLasers, "lasers"},
        {FullCrate, kMostCrates, "crates"},
    };
    for (const auto& [subtype, most, what] : items) {
        Files files(1);
        files.insert({ItemObject, 0, std::int8_t(subtype), 12, 6, 1, 0}, most + 1);
        EXPECT_THAT(files.check(), Contains(HasSubstr(what + std::string(", over ") + std::to_string(most))));
    }
    Files targets(1);
    targets.insert({TargetObject, 0, CommonTarget, 4, 22, 1, East}, kMostTargets + 1);
    EXPECT_THAT(targets.check(), Contains(HasSubstr("targets, over 64")));
    Files doors(1);
    for (int gy = 0; gy <= kMostDoors; ++gy)
        doors.insert({SectionObject, FullTunnel, DoorSection, 0, std::int8_t(gy % 25), 1, 0});
    EXPECT_THAT(doors.check(), Contains(HasSubstr("doors, over 32")));
    Files sections(1);  // a floor on every cell of the grid
    for (int cell = 0; cell < kGridCells; ++cell)
        sections.insert(
            {SectionObject, FullTunnel, Crossroads, std::int8_t(cellX(cell)), std::int8_t(cellY(cell)), 1, 0});
    EXPECT_THAT(sections.check(), Contains(HasSubstr("625 sections, over 400")));
}

TEST(Levels, AShortViewOrRouteFileFails) {
    Files files(4);
    const auto records = levelFileOf(files.records);
    auto views = viewFileOf(files.views);
    EXPECT_THAT(checkLevel(4, records, std::span(views).first(82498), files.routes),
                Contains("level 4: a view file of 82498 bytes"));
    EXPECT_THAT(checkLevel(4, records, views, std::span(files.routes).first(100)),
                Contains("level 4: a route file of 100 bytes"));
}

TEST(Levels, TheRoutesLeadEachSeatToItsTargetsInTheOrderTheLevelListsThem) {
    Files files(1);
    const auto targets = routeTargets(files.records);
    EXPECT_EQ(targets[0][0], cellIndex(2, 11));  // red: the west office first, then the south-west vault
    EXPECT_EQ(targets[0][1], cellIndex(3, 3));
    EXPECT_EQ(targets[0][2], -1);
    EXPECT_EQ(targets[3][kVaultLayer], cellIndex(12, 13));
    EXPECT_EQ(files.routes[routeOffset(0, 1, cellIndex(3, 3))], kNoStep);            // standing on it
    EXPECT_EQ(files.routes[routeOffset(0, 1, cellIndex(4, 5))], South);              // through the vault's door
    EXPECT_EQ(files.routes[routeOffset(0, 1, cellIndex(3, 5))], kNoStep);            // no floor
    EXPECT_EQ(files.routes[routeOffset(0, 2, cellIndex(4, 5))], kNoStep);            // a layer without a target
    EXPECT_EQ(files.routes[routeOffset(1, kVaultLayer, cellIndex(12, 14))], South);  // through the bars
}

}  // namespace
}  // namespace heist
