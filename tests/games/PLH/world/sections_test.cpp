#include <gtest/gtest.h>

#include "level_fixture.h"

namespace plh {
namespace {

using Sections = LevelFixture;

TEST_F(Sections, EachShapeAndStyleTakesItsModelHeightsAndWalls) {
    const struct {
        int level;
        LevelRecord record;
        std::string_view model;
        SectionWalls walls;  // north, east, south, west
        int floor, ceiling;
    } cases[] = {
        {1, section(Straight, FullTunnel, 8, 8, 0), "FTUNSTRT", {0, 3, 0, 3}, 0, 3500},
        {1, section(Straight, FullTunnel, 8, 8, 1), "FTUNSTRT", {3, 0, 3, 0}, 0, 3500},
        {1, section(Straight, FullTunnel, 8, 8, 0, 2), "FTUNSTRT", {0, 3, 0, 3}, 3500, 7000},
        {1, section(Straight, OpenTunnel, 8, 8, 3), "OTUNSTRT", {2, 0, 2, 0}, 0, 0},
        {1, section(Bend, Room, 4, 3, 2), "ZOOMBEND", {0, 3, 3, 0}, 0, 7000},  // in a vault room
        {1, section(Bend, Room, 8, 8, 2), "ROOMBEND", {0, 3, 3, 0}, 0, 7000},
        {7, section(DeadEnd, FullTunnel, 12, 12, 1), "ZTUNDEND", {3, 3, 3, 0}, 0, 3500},
        {7, section(DeadEnd, FullTunnel, 16, 12, 1), "FTUNDEND", {3, 3, 3, 0}, 0, 3500},
        {0, section(TJunction, Room, 20, 20, 3), "ZOOMTJNC", {0, 0, 0, 3}, 0, 7000},  // the start room's are all
        {1, section(TJunction, DecoratedRoom, 8, 8, 0, 9), "DEC2TJNC", {3, 0, 0, 0}, 0, 7000},
        {1, section(TJunction, DecoratedRoom, 4, 4, 0, 7), "ZECOTJNC", {3, 0, 0, 0}, 0, 7000},
        {1, section(TJunction, DecoratedTunnel, 8, 8, 1, 8), "FTUNTJN3", {0, 3, 0, 0}, 0, 3500},
        {1, section(RoomDoorway, OpenTunnel, 8, 8, 2), "ROOMDWAY", {0, 0, 0, 0}, 0, 7000},
        {1, section(Hole, FullTunnel, 8, 8), "", {0, 0, 0, 0}, 0, 0},  // a pair that the table leaves out
    };
    for (const auto& [level, record, model, walls, floor, ceiling] : cases) {
        SCOPED_TRACE(std::string(model) + " facing " + std::to_string(record.direction));
        game().Level = UINT8(level);
        build({record});
        const MapCell& built = cell(record.gx, record.gy);
        EXPECT_EQ(built.Walls, walls);
        EXPECT_EQ(built.Floor, floor);
        EXPECT_EQ(built.Ceiling, ceiling);
        const int first = 2;  // after the starfield and the teleport
        if (model.empty()) {
            EXPECT_EQ(built.StaticModels[0], kNoModel);
            continue;
        }
        ASSERT_EQ(built.StaticModels[0], first);
        const Placement& placed = world().Models[first];
        EXPECT_EQ(placed.model, model);
        EXPECT_EQ(placed.position, (QRCVEC{record.gx * 5000.0f, record.gy * 5000.0f, FLOAT32(floor)}));
        EXPECT_EQ(placed.quarterTurns, record.direction);
        EXPECT_EQ(placed.section, 0);
    }
}

TEST_F(Sections, RailsRoofsAndExtraWallsAddToTheirCell) {
    build({section(Straight, HalfTunnel, 3, 3, 1), section(Straight, FullTunnel, 6, 6, 0),
           section(ExtraWall, Room, 6, 6, 1), section(Cove, Room, 6, 6, 2, 2), section(Bend, Room, 9, 9, 0),
           section(Roof, Room, 9, 9, 0, 3), section(Crossroads, Room, 12, 12), section(Roof, Room, 12, 12, 0, 2)});
    EXPECT_EQ(model("Hand rail").position, (QRCVEC{15000, 17390, 0}));  // on the left, which faces +y
    EXPECT_EQ(model("Hand rail").quarterTurns, 1);
    EXPECT_EQ(cell(3, 3).Walls, (SectionWalls{2, 0, 3, 0}));

    EXPECT_EQ(cell(6, 6).Walls, (SectionWalls{0, 3 + 2, 0, 3}));  // the extra wall keeps walkers off its side
    EXPECT_EQ(model("Extra Wall").position, (QRCVEC{32515, 30000, 0}));
    EXPECT_EQ(model("Cove thingy").position, (QRCVEC{30000, 27485, 3500}));
    EXPECT_EQ(cell(6, 6).Floor, 0);
    EXPECT_EQ(world().SectionCount, 4);

    EXPECT_EQ(cell(9, 9).Ceiling, 7000);  // a roof of height 3 only says how high the room is
    EXPECT_EQ(modelsNamed("ROOMROOF"), 1);
    EXPECT_EQ(cell(12, 12).Ceiling, 3500);
    EXPECT_EQ(cell(12, 12).Floor, 0);
}

TEST_F(Sections, ADoorIsTwoLeavesBetweenTwoFramesAcrossItsPassage) {
    game().Level = 7;
    build({section(DoorSection, FullTunnel, 2, 2, 0), section(DoorSection, Room, 15, 11, 3),
           section(DoorSection, Room, 11, 9, 2)});
    ASSERT_EQ(world().DoorCount, 3);
    const Door& door = world().Doors[0];
    const auto at = [&](int model) { return world().Models[model].position; };
    EXPECT_EQ(at(door.leftLeaf), (QRCVEC{8750, 10000, 0}));
    EXPECT_EQ(at(door.rightLeaf), (QRCVEC{11250, 10000, 0}));
    EXPECT_EQ(at(door.outerFrame), (QRCVEC{10000, 8750, 0}));
    EXPECT_EQ(at(door.innerFrame), (QRCVEC{10000, 11250, 0}));
    EXPECT_EQ(world().Models[door.innerFrame].quarterTurns, 2);
    EXPECT_EQ(world().Models[door.leftLeaf].model, "door1");
    EXPECT_EQ(door.cell, cellIndex(2, 2));
    EXPECT_EQ(door.open, 0);
    EXPECT_EQ(cell(2, 2).Walls, (SectionWalls{0, 3, 0, 3}));
    EXPECT_EQ(cell(2, 2).StaticModels[2], kNoModel);  // the frames only: leaves move

    // Into the great vault the inner frame is the vault's; facing the other way, the outer one.
    EXPECT_EQ(world().Models[world().Doors[1].innerFrame].model, "ZTUNDOOR");
    EXPECT_EQ(world().Models[world().Doors[1].outerFrame].model, "FTUNDOOR");
    EXPECT_EQ(world().Models[world().Doors[2].outerFrame].model, "ZTUNDOOR");

    game().Level = 5;
    build({section(DoorSection, Room, 2, 2)});
    EXPECT_EQ(world().Models[world().Doors[0].rightLeaf].model, "zone2");
}

TEST_F(Sections, TheThirtyThirdDoorEndsTheProgram) {
    std::vector<LevelRecord> doors;
    for (int i = 0; i < kMostDoors; ++i) doors.push_back(section(DoorSection, FullTunnel, i % 25, i / 25));
    build(doors);
    EXPECT_EQ(world().DoorCount, 32);
    doors.push_back(section(DoorSection, FullTunnel, 20, 20));
    EXPECT_EQ(fatalOf([&] { build(doors); }), "TOO MANY DOORS !");
}

TEST_F(Sections, AnUnknownShapeBuildsNothingAndSaysSo) {
    build({section(11, FullTunnel, 5, 5), section(40, FullTunnel, 6, 5)});
    EXPECT_EQ(textRow(kFirstMessageRow), "Unknown tunnel type 11");
    EXPECT_EQ(textRow(kFirstMessageRow + 1), "Unknown tunnel type 40");
    EXPECT_EQ(cell(5, 5).StaticModels[0], kNoModel);
}

}  // namespace
}  // namespace plh
