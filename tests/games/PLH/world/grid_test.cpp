#include <gtest/gtest.h>

#include "games/PLH/core/bodies.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/placement.h"
#include "level_fixture.h"

namespace plh {
namespace {

constexpr Walker kPlayer{0, true};

// A dead end at (2, 2) open to the south, a duct below it, an office corridor at (5, 5), a raised section at
// (8, 8) and a door at (4, 4) whose passage runs along y.
struct Grid : LevelFixture {
    Grid() {
        build({section(DeadEnd, FullTunnel, 2, 2), section(Straight, FullTunnel, 2, 1),
               section(Straight, OpenTunnel, 5, 5), section(Crossroads, Room, 8, 8, 0, 2),
               section(DoorSection, FullTunnel, 4, 4), section(Straight, FullTunnel, 4, 5),
               section(Crossroads, Room, 0, 0)});
    }
    GridStep step(QRCVEC from, QRCVEC to, Walker walker = kPlayer) { return StepOnGrid(world(), walker, from, to, 2); }
};

TEST_F(Grid, WalkingIntoAWallNeverLeavesTheCell) {
    QRCVEC at{10000, 10000, 0};
    for (const QRCVEC push : {QRCVEC{0, 900, 0}, QRCVEC{900, 0, 0}, QRCVEC{-900, 0, 0}, QRCVEC{700, 700, 0}}) {
        for (int frame = 0; frame < 20; ++frame) {
            const GridStep moved = step(at, at + push);
            ASSERT_TRUE(moved.allowed);
            at = moved.point;
            ASSERT_EQ(gridOf(at.x), 2);
            ASSERT_EQ(gridOf(at.y), 2);
        }
    }
    EXPECT_EQ(at, (QRCVEC{11000, 11000, 0}));  // the last push ended in the corner of two walls
    const GridStep corner = step(at, {12400, 12400, 0});
    EXPECT_TRUE(corner.blockedX && corner.blockedY);

    const GridStep out = step({10000, 7600, 0}, {10000, 7400, 0});  // the open side leads into the duct
    EXPECT_TRUE(out.allowed);
    EXPECT_EQ(out.point, (QRCVEC{10000, 7400, 0}));
    EXPECT_FALSE(out.blockedX || out.blockedY);
}

TEST_F(Grid, WhoTakesTheStepDecidesWhatStopsIt) {
    const QRCVEC centre{25000, 25000, 0}, past{26600, 25000, 0};
    EXPECT_EQ(step(centre, past).point.x, 26000);  // a low wall stops a walker
    EXPECT_EQ(step(centre, past, {FlyBoy, false}).point.x, 26600);
    EXPECT_EQ(step(centre, past, {Bat, false}).point.x, 26600);
    EXPECT_EQ(step(centre, past, {Bat, true}).point.x, 26000);  // only an enemy bat flies

    const QRCVEC raised{40000, 40000, 0};
    EXPECT_FALSE(step(raised, raised).allowed);
    EXPECT_FALSE(step(raised, raised, {Mech, false}).allowed);
    EXPECT_TRUE(step(raised, raised, {Spinner, false}).allowed);
    EXPECT_EQ(textRow(kFirstMessageRow), "Eeek, ThisSect = 3");
    EXPECT_EQ(textRow(kFirstMessageRow + 1), "Floor = 3500");
}

TEST_F(Grid, AStepOffTheGridOrOntoNoFloorLeavesTheBodyWhereItWas) {
    const QRCVEC from{100, 100, 0};
    EXPECT_TRUE(step(from, {-2600, 0, 0}).allowed);  // just below -2500 is still column 0
    const GridStep off = step(from, {-7600, 0, 0});
    EXPECT_FALSE(off.allowed);
    EXPECT_EQ(off.point, from);
    EXPECT_EQ(textRow(kFirstMessageRow), "Player 2 Moved to map -1, 0");
    const GridStep nowhere = step({10000, 10000, 0}, {15100, 10000, 0});
    EXPECT_FALSE(nowhere.allowed);
    EXPECT_EQ(textRow(kFirstMessageRow + 1), "Eeek, ThisSect = -1");
}

TEST_F(Grid, AClosedDoorHoldsABodyAtItsLineUntilItHasOpenedFarEnough) {
    const QRCVEC before{20000, 18000, 0}, beyond{20000, 20500, 0};
    GridStep held = step(before, beyond);
    EXPECT_EQ(held.point.y, 19840);
    EXPECT_TRUE(held.blockedY);
    EXPECT_EQ(step({20000, 23000, 0}, {20000, 19900, 0}).point.y, 20160);  // and from the other side
    EXPECT_EQ(step(before, {21600, 19000, 0}).point.x, 21000);             // the frames stand 1000 off the middle

    world().Doors[0].openedDistance = 600;
    EXPECT_EQ(step(before, {20500, 20500, 0}).point, (QRCVEC{20500, 20500, 0}));
    EXPECT_EQ(step(before, {20700, 20500, 0}).point.y, 19840);
}

TEST_F(Grid, ADoorOpensWhileABodyIsNearAndClosesAgain) {
    Door& door = world().Doors[0];
    const QRCVEC leftLeaf = world().Models[door.leftLeaf].position;
    // Seat 0's body walks about by its hit object; what is not a body never opens a door.
    const auto standAt = [](int gx, int gy) {
        BodyAt(0).BodyPos = {FLOAT32(gx * kCellSize), FLOAT32(gy * kCellSize), 1460};
        MoveHitObject(0, 0);
    };
    BodyAt(0).BodyPos = {20000, 25000, 1460};  // ahead of the door, along its passage
    CreateHitObject(HitPlayer, 0, 0, 4, 5, 1, 0);
    CreateHitObject(HitItem, PickUpSub, door.leftLeaf, 4, 4, 1, 0);
    // Every seat hears it slide, from the leaf where it stood: the right one as it opens, the left as it shuts.
    const auto leafAt = [](int leaf) { return ModelAt(leaf).model.mat.row(QRCMAT::Position); };
    const QRCVEC rightLeaf = leafAt(door.rightLeaf);
    for (int tick = 0; tick < 12; ++tick) UpdateDoors(game(), world());
    EXPECT_EQ(heardSounds, (std::vector<HeardSound>{{EventDoorSlides, -1, rightLeaf}}));
    EXPECT_EQ(door.open, 1);
    EXPECT_EQ(door.openedDistance, kDoorTravel);
    EXPECT_EQ(world().Models[door.leftLeaf].position, (leftLeaf - QRCVEC{1800, 0, 0}));
    EXPECT_EQ(game().ModelDirty[door.rightLeaf] & 4, 4);
    UpdateDoors(game(), world());
    EXPECT_EQ(door.openedDistance, kDoorTravel);

    standAt(5, 4);  // beside it, across the passage
    heardSounds.clear();
    const QRCVEC opened = leafAt(door.leftLeaf);
    UpdateDoors(game(), world());
    EXPECT_EQ(heardSounds, (std::vector<HeardSound>{{EventDoorSlides, -1, opened}}));
    for (int tick = 1; tick < 6; ++tick) UpdateDoors(game(), world());
    EXPECT_EQ(heardSounds.size(), 1u);
    EXPECT_EQ(door.open, 0);
    EXPECT_EQ(door.openedDistance, 900);
    standAt(4, 4);  // back in the doorway before it has shut: it opens from where it is
    for (int tick = 0; tick < 6; ++tick) UpdateDoors(game(), world());
    EXPECT_EQ(door.openedDistance, kDoorTravel);
    EXPECT_EQ(door.moving, 0);

    standAt(20, 20);
    EXPECT_FALSE(DoorOccupied(game(), world(), door));
    world().DoorsOpen = 1;
    EXPECT_TRUE(DoorOccupied(game(), world(), door));
}

TEST_F(Grid, TheViewListOfTheViewersCellSaysWhichCellsItsUnitShows) {
    game().Console[1] = 1;
    game().SeatFlags[1] = SeatInGame;
    game().ViewTable[cellIndex(2, 2)] = {};
    game().ViewTable[cellIndex(2, 2)].fill(kEndOfView);
    game().ViewTable[cellIndex(2, 2)][0] = cellIndex(2, 2);
    game().ViewTable[cellIndex(2, 2)][1] = cellIndex(2, 1);
    game().ViewTable[cellIndex(2, 2)][2] = cellIndex(9, 9);  // no section there: it takes no part
    game().ViewTable[cellIndex(2, 1)].fill(kEndOfView);
    game().ViewTable[cellIndex(2, 1)][0] = cellIndex(2, 1);

    UpdateCellVisibility(game(), world(), 2, 2, 1);
    EXPECT_EQ(cell(2, 2).Visible, (std::array<UINT8, 2>{0, 1}));
    EXPECT_EQ(cell(2, 1).Visible[1], 1);
    EXPECT_EQ(cell(9, 9).Visible[1], 0);
    UpdateCellVisibility(game(), world(), 2, 1, 1);
    EXPECT_EQ(cell(2, 2).Visible[1], 0);
    EXPECT_EQ(cell(2, 1).Visible[1], 1);
    UpdateCellVisibility(game(), world(), 2, 25, 1);  // off the grid: nothing changes
    EXPECT_EQ(cell(2, 1).Visible[1], 1);

    MarkCellsSeen(game(), world(), 10000, 10000, 1);
    EXPECT_EQ(cell(2, 2).Visible[1], 1);
    EXPECT_EQ(cell(9, 9).Visible[1], 1);
    MarkCellsSeen(game(), world(), 10000, 10000, 0);  // a seat that is not in the game
    EXPECT_EQ(cell(2, 2).Visible[0], 0);
}

TEST_F(Grid, StaticSlotsHoldEightModelsAndLoseNone) {
    ClearGrid(world());
    for (int model = 0; model < kStaticSlots; ++model) EXPECT_EQ(AddStaticModel(world(), StaticObject, model, 7, 7), 0);
    EXPECT_EQ(AddStaticModel(world(), StaticObject, 99, 7, 7), -1);
    RemoveStaticModel(world(), 3, 7, 7);
    EXPECT_EQ(cell(7, 7).StaticModels[3], kNoModel);
    EXPECT_EQ(cell(7, 7).StaticKinds[3], kEmptySlot);
    EXPECT_EQ(AddStaticModel(world(), SectionGeometry, 99, 7, 7), 0);
    EXPECT_EQ(cell(7, 7).StaticModels[3], 99);
    EXPECT_EQ(fatalOf([&] { RemoveStaticModel(world(), 3, 7, 7); }), "NonHitObject Lost!\n");
}

}  // namespace
}  // namespace plh
