#include <gtest/gtest.h>

#include <tuple>

#include "content/plh/levels/design/checker.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/level_files.h"
#include "games/PLH/world/camera_table.h"
#include "games/PLH/world/compass.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/views.h"
#include "level_fixture.h"
#include "pc/directory.h"

namespace plh {
namespace {

using Builder = LevelFixture;

TEST_F(Builder, TargetsHangOnTheirWallAndTheVaultIsBarred) {
    build({section(Crossroads, Room, 11, 13), section(Crossroads, Room, 12, 12), section(Crossroads, Room, 12, 13),
           section(Crossroads, Room, 12, 14), section(Crossroads, Room, 13, 13), section(TJunction, Room, 5, 6, 1),
           object(TargetObject, RedTarget, 5, 6, 1), object(TargetObject, GreenTarget, 5, 6, 2, 2),
           object(TargetObject, SpecialTarget, 12, 13, 3)});
    const Placement& red = model("Target 1");
    EXPECT_EQ(red.position, (QRCVEC{27490, 30000, 1500}));
    EXPECT_EQ(red.quarterTurns, 1);
    EXPECT_TRUE(red.coloured);
    EXPECT_EQ(red.pen.red, 200);
    EXPECT_EQ(red.sortBias, 1);
    EXPECT_EQ(red.section, world().SectionGrid[cellIndex(5, 6)]);
    EXPECT_EQ(model("Target 4").position, (QRCVEC{25000, 27510, 5000}));

    EXPECT_EQ(model("Target 5").position, (QRCVEC{60000, 65000, 0}));
    EXPECT_EQ(model("Target 5").sortBias, 5);
    EXPECT_EQ(model("BigDollar").position, (QRCVEC{60000, 65000, 1350}));
    EXPECT_EQ(world().TargetList.count, 3);
    EXPECT_EQ(world().BigDollarModels.count, 1);
    EXPECT_EQ(world().VaultCellX, 60000);
    EXPECT_EQ(world().VaultCellY, 65000);
    // Each neighbour gets a low wall on the side that faces the vault; the vault's own walls stay open.
    EXPECT_EQ(cell(12, 12).Walls, (SectionWalls{2, 0, 0, 0}));
    EXPECT_EQ(cell(12, 14).Walls, (SectionWalls{0, 0, 2, 0}));
    EXPECT_EQ(cell(11, 13).Walls, (SectionWalls{0, 2, 0, 0}));
    EXPECT_EQ(cell(13, 13).Walls, (SectionWalls{0, 0, 0, 2}));
    EXPECT_EQ(cell(12, 13).Walls, (SectionWalls{0, 0, 0, 0}));

    build(
        {section(Crossroads, Room, 0, 0), section(Crossroads, Room, 1, 0), object(TargetObject, SpecialTarget, 0, 0)});
    EXPECT_EQ(cell(1, 0).Walls, (SectionWalls{0, 0, 0, 2}));  // and beyond the grid's edge there is none to bar
}

TEST_F(Builder, PickUpsCamerasLasersAndPipesStandWhereTheirFacingPutsThem) {
    build({section(Crossroads, Room, 3, 3), section(Straight, FullTunnel, 1, 1), section(DeadEnd, FullTunnel, 7, 2, 1),
           object(ItemObject, SecurityCamera, 3, 3, 2), object(ItemObject, SecurityCamera, 3, 3, 0, 2),
           object(ItemObject, Laser, 1, 1, 0), object(ItemObject, PipeEnding, 7, 2, 3), object(ItemObject, Coin, 3, 3),
           object(ItemObject, FullCrate, 3, 3, 1), object(ItemObject, BlueArrow, 3, 3, 2),
           object(ItemObject, Balloon, 1, 1, 0, 2), object(WeaponObject, 0, 3, 3)});
    EXPECT_EQ(world().Models[world().CameraModels.models[0]].position, (QRCVEC{16500, 13500, 3500}));
    EXPECT_EQ(world().Models[world().CameraModels.models[1]].position, (QRCVEC{13500, 16500, 7000}));
    EXPECT_EQ(world().CameraFacing[0], 2);
    EXPECT_EQ(model("Laser source").position, (QRCVEC{5000, 2510, 2000}));
    EXPECT_EQ(model("Laser launcher").position, (QRCVEC{5000, 5000, 2000}));
    EXPECT_EQ(model("Pipe Ending").position, (QRCVEC{32510, 10000, 350}));
    EXPECT_EQ(model("Coin").position, (QRCVEC{15000, 15000, 280}));
    EXPECT_EQ(model("Blue arrow").position, (QRCVEC{15000, 15000, 0}));
    EXPECT_EQ(model("Balloon").position, (QRCVEC{5000, 5000, 3500}));
    EXPECT_EQ(world().CrateModels.count, 1);
    EXPECT_EQ(world().LaserSourceModels.count, 1);
    // What has no hit object of its own is shown and hidden with its cell.
    const auto& statics = cell(3, 3).StaticModels;
    EXPECT_NE(std::ranges::find(statics, world().ArrowModels.models[0]), statics.end());
    EXPECT_EQ(std::ranges::find(statics, world().CoinModels.models[0]), statics.end());
    EXPECT_EQ(textRow(kFirstMessageRow), "Weapon object not yet implemented");
}

TEST_F(Builder, PlayersAndEnemiesTakeTheirBodies) {
    game().Select[2].Character = Claudia;
    build({section(Crossroads, Room, 4, 4), object(EnemyObject, Mech, 4, 4), object(PlayerStart, 2, 4, 4, 3),
           object(EnemyObject, Bat, 4, 4, 1, 2)});
    EXPECT_EQ(game().BodyCount, kSeats + 2);
    EXPECT_EQ(world().EnemyCount, 2);
    EXPECT_EQ(world().EnemyBodies[1], kSeats + 1);
    EXPECT_EQ(model("MechRaLo").position, (QRCVEC{20000, 20000, 1700}));
    EXPECT_EQ(model("bat body").position, (QRCVEC{20000, 20000, 4500}));
    EXPECT_EQ(model("Player Head  ").model, "head04");
    EXPECT_EQ(model("Player LFoot ").position, (QRCVEC{20000, 20000, 1460}));
    EXPECT_EQ(modelsNamed("Player Chest "), 1);
    EXPECT_NEAR(world().StartHeading[2], 3.14159265f / 2, 1e-6);  // three quarter turns: along -x
    EXPECT_EQ(game().BodyGridX[2], 4);

    EXPECT_EQ(fatalOf([&] {
                  build({section(Crossroads, Room, 4, 4), object(PlayerStart, 4, 4, 4)});
              }),
              "Invalid Player Number");
}

// Seat 0 plays on unit 0; seat 1 is out. The backdrop is wanted by every seat in play, the compass and panel by
// their own seat, the clock's four digits by all; a FlyBoy glows from black to red.
TEST_F(Builder, ALevelInPlayShowsTheBackdropAndTheDisplayAndTheFlyBoysGlow) {
    game().Console = {0, kNoConsole, kNoConsole, kNoConsole};
    game().SeatFlags = {SeatInGame, 0, 0, 0};
    build({section(Straight, OpenTunnel, 5, 5), object(EnemyObject, FlyBoy, 5, 5)});
    const auto wanted = [](int model) { return ModelAt(model).slot[0] == kWantedOutOfView; };
    for (const int backdrop : {0, 1}) {
        EXPECT_TRUE(wanted(backdrop)) << backdrop;
        EXPECT_EQ(ModelAt(backdrop).fixed, 1);
        EXPECT_EQ(ModelAt(backdrop).model.priority, ModelAt(backdrop).sortBias);
    }
    EXPECT_EQ(ModelAt(0).sortBias, -10000000);
    EXPECT_TRUE(wanted(LevelEffects().compasses));
    EXPECT_TRUE(wanted(LevelEffects().panels));
    EXPECT_EQ(ModelAt(LevelEffects().compasses + 1).slot, (std::array<INT16, kUnits>{kNotWanted, kNotWanted}));
    for (int digit = 0; digit < 4; ++digit) EXPECT_TRUE(wanted(LevelEffects().timers + digit));
    EXPECT_FALSE(wanted(LevelEffects().turboIcon));
    const PIXCOL glow = ModelAt(BodiesOf(game())[kSeats].MainModel).model.pen[4];
    EXPECT_EQ(std::tuple(glow.red, glow.green, glow.blue), std::tuple(255, 10, 0));
    EXPECT_EQ(game().VisibilityDirty, 1);
}

// At the level's start the seat's display shows one icon for each of its own targets, fresh even where a target
// of the level before had been shot; back from the teleport shaft it shows the same icons again.
TEST_F(Builder, ASeatsDisplayShowsAnIconForEachOfItsOwnTargets) {
    game().Console = {0, kNoConsole, kNoConsole, kNoConsole};
    game().SeatFlags = {SeatInGame, 0, 0, 0};
    build({section(Crossroads, Room, 5, 6), object(TargetObject, RedTarget, 5, 6, 1),
           object(TargetObject, RedTarget, 5, 6, 2), object(TargetObject, YellowTarget, 5, 6, 3)});
    constexpr UINT16 kShotLook = 64;
    Hud.targetIcons[0][1].mode = kShotLook;
    ShowTargetIcons(0);
    const auto wanted = [](int icon) { return ModelAt(LevelEffects().targetIcons + icon).slot[0] != kNotWanted; };
    EXPECT_TRUE(wanted(0));
    EXPECT_TRUE(wanted(1));
    EXPECT_FALSE(wanted(2)) << "the seat has two targets";
    EXPECT_NE(Hud.targetIcons[0][1].mode, kShotLook);

    // One shot, and the seat teleported: the same two icons come back, one of them marked.
    --CurHitObjects().Targets[0].TargetCount;
    Hud.targetIcons[0][1].mode = kShotLook;
    HideSeatHud(0);
    EXPECT_FALSE(wanted(0));
    ShowSeatHud(0);
    EXPECT_TRUE(wanted(0));
    EXPECT_TRUE(wanted(1));
    EXPECT_FALSE(wanted(2));
    EXPECT_FALSE(wanted(4));
}

TEST_F(Builder, AListThatIsFullTakesNoMoreAndAFullModelTableMakesNothingMore) {
    std::vector<LevelRecord> records{section(Crossroads, Room, 5, 5)};
    // Each colour and the common targets hold 14 at most, so the 65 are spread over all five.
    for (int i = 0; i < kMostTargets + 1; ++i) records.push_back(object(TargetObject, i % 5, 5, 5));
    build(records);
    EXPECT_EQ(world().TargetList.count, kMostTargets);
    EXPECT_EQ(modelsNamed("Target 6") + modelsNamed("Target 1"), 25);
    EXPECT_EQ(textRow(kFirstMessageRow), "Too many targets..");

    records.clear();
    for (int cell = 0; cell < kMostSections; ++cell)
        records.push_back(section(Straight, HalfTunnel, cellX(cell), cellY(cell)));
    const std::pair<LevelRecord, int> fill[] = {
        {object(EnemyObject, Mech, 0, 0), kBodies - kSeats},
        {object(TargetObject, RedTarget, 0, 0), 14},
        {object(TargetObject, YellowTarget, 0, 0), 14},
        {object(TargetObject, BlueTarget, 0, 0), 14},
        {object(TargetObject, GreenTarget, 0, 0), 14},
        {object(TargetObject, CommonTarget, 0, 0), 8},
        {object(ItemObject, GreenArrow, 0, 0), kMostArrows},
        {object(ItemObject, PipeEnding, 0, 0), 32},
        {object(ItemObject, SecurityCamera, 0, 0), kMostCameras},
        {object(ItemObject, Laser, 0, 0), kMostLasers},
        {object(ItemObject, Balloon, 0, 0), kMostBalloons},
        {object(ItemObject, FullCrate, 0, 0), kMostCrates},
        {object(ItemObject, Coin, 0, 0), 1},
    };
    for (const auto& [record, count] : fill) records.insert(records.end(), count, record);
    build(records);  // 2 + 800 + 264 + 64 + 32 + 32 + 32 + 32 + 16 entries before the crates
    EXPECT_EQ(world().Models.size(), size_t(kModelEntries));
    EXPECT_EQ(game().ModelsUsed, kModelEntries);
    EXPECT_EQ(world().CrateModels.count, 26);
    EXPECT_EQ(world().CoinModels.count, 0);
    EXPECT_EQ(LevelEffects().flashes, kNoModel);
}

TEST_F(Builder, EveryShippedLevelLoadsAndBuildsWithTheModelsItsCheckerCounted) {
    pc.install("PLH/levels");
    pc::changeDirectory("c:\\PLH");
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        game().Level = UINT8(level);
        game().Induction = level == 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            game().SeatFlags[seat] = SeatInGame;
            game().Console[seat] = INT8(seat);
        }
        LoadViewFile(level, game());
        if (level > 0) LoadRouteFile(level, game());
        std::array<LevelRecord, kMostLevelRecords> buffer;
        const int count = LoadLevelFile(level, buffer);
        build({buffer.begin(), buffer.begin() + count});
        EXPECT_EQ(game().ModelsUsed, heist::modelEntriesOf(level, {buffer.data(), size_t(count)}));
        EXPECT_LT(game().ModelsUsed, kModelEntries);
        EXPECT_GT(world().SectionCount, 40);
        for (int seat = 0; seat < kSeats; ++seat) {
            const int gx = game().BodyGridX[seat], gy = game().BodyGridY[seat];
            EXPECT_EQ(cell(gx, gy).Floor, 0);
            EXPECT_EQ(game().ViewTable[cellIndex(gx, gy)][0], cellIndex(gx, gy));
            if (level > 0) {
                EXPECT_LT(game().RouteGrid[routeOffset(seat, 0, cellIndex(gx, gy))], kNoStep);
            }
            // Every start is watched by one of the level's own cameras.
            EXPECT_LT(CameraOfCell(level, gx, gy), world().CameraModels.count);
        }
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (world().SectionGrid[cell] != kNoSection) continue;
            EXPECT_EQ(CameraOfCell(level, cellX(cell), cellY(cell)), kNoCamera);
        }
        EXPECT_EQ(world().TargetList.count > 0, level > 0);
    }
}

}  // namespace
}  // namespace plh
