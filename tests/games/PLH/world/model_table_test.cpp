#include <gmock/gmock.h>

#include "games/PLH/core/bodies.h"
#include "games/PLH/world/level_builder.h"
#include "stage.h"

namespace plh {
namespace {

using testing::HasSubstr;
using ModelTableTest = Stage;

TEST_F(ModelTableTest, AnEntryTakesTheLevelsPensAndABitmapOverTheViewIsFixed) {
    game().Level = 3;
    const int plain = AllocModel(redSquare, "square");
    const int overlay = AllocModel(PIX_ID_SCREEN_BLIT, "panel");
    const ModelEntry& entry = ModelAt(plain);
    EXPECT_EQ(entry.model.id, redSquare);
    EXPECT_EQ(entry.model.lights, 3u);
    EXPECT_EQ(entry.model.pen[6].red, 176);
    EXPECT_EQ(entry.model.pen[6].blue, 224);
    EXPECT_EQ(entry.fixed, 0);
    EXPECT_EQ(entry.sortBias, 0);
    EXPECT_EQ(ModelAt(overlay).fixed, 1);
    EXPECT_EQ(ModelAt(overlay).sortBias, 100000);
    EXPECT_EQ(ModelPriority(overlay, 0), 100000);
    EXPECT_EQ(entry.slot[0], kNotWanted);
    EXPECT_EQ(game().ModelsUsed, overlay);
}

TEST_F(ModelTableTest, AFullTableGivesNoEntryAndSaysSo) {
    for (int model = 0; model < kModelEntries; ++model) ASSERT_EQ(AllocModel(redSquare, "filler"), model);
    PlayMessages = {};
    EXPECT_EQ(AllocModel(redSquare, "one too many"), kModelEntries);
    EXPECT_EQ(game().ModelsUsed, kModelEntries);
    EXPECT_THAT(textRow(kFirstMessageRow) + textRow(kFirstMessageRow + 1), HasSubstr("Error - Model limit reached."));
}

TEST_F(ModelTableTest, ANearModelEntersTheViewOnceAndIsDrawn) {
    lookFrom(0, 0);
    const int model = placeWanted(0, 5000, redSquare);
    ShowModel(model, 0);
    ViewHouseKeeping(0);
    ASSERT_GE(ModelAt(model).slot[0], 0);
    EXPECT_EQ(table().ViewList[0][ModelAt(model).slot[0]], model);
    EXPECT_EQ(ViewCounter[0], 1);
    EXPECT_EQ(ModelAt(model).slot[1], kNotWanted);  // seat 1 never asked for it
    DoViewUpdates(0, true);
    EXPECT_EQ(middleOfUnit0(), kRedPixel);

    HideModel(model, 0);
    EXPECT_EQ(ModelAt(model).slot[0], kNotWanted);
    EXPECT_EQ(ViewCounter[0], 0);
    EXPECT_EQ(middleOfUnit0(), kNothing);
}

TEST_F(ModelTableTest, AModelHiddenBeforeItIsListedIsSimplyUnwanted) {
    const int model = placeWanted(0, 5000);
    HideModel(model, 0);
    EXPECT_EQ(ModelAt(model).slot[0], kNotWanted);
    ViewHouseKeeping(0);
    EXPECT_EQ(ViewCounter[0], 0);
}

// Facing +y from the origin, within and beyond 11000 along each axis.
TEST_F(ModelTableTest, BeyondElevenThousandOnlyWhatLiesAheadIsKept) {
    game().VIEWCLIP[0] = 30000;
    lookFrom(0, 0);
    const int ahead = placeWanted(0, 15000), behind = placeWanted(0, -15000), nearBehind = placeWanted(0, -9000),
              beyondClip = placeWanted(0, 35000);
    ViewHouseKeeping(0);
    EXPECT_GE(ModelAt(ahead).slot[0], 0);
    EXPECT_GE(ModelAt(nearBehind).slot[0], 0);
    EXPECT_EQ(ModelAt(behind).slot[0], kWantedOutOfView);
    EXPECT_EQ(ModelAt(beyondClip).slot[0], kWantedOutOfView);

    lookFrom(0, 0, 180);  // now the first lies behind, and leaves
    ViewHouseKeeping(0);
    EXPECT_EQ(ModelAt(ahead).slot[0], kWantedOutOfView);
    EXPECT_GE(ModelAt(behind).slot[0], 0);
}

TEST_F(ModelTableTest, ViewClipGrowsByAHundredForEachMissingModelAndShrinksWhenFull) {
    table().ViewLimit = 240;
    placeWanted(0, 1000);
    ViewHouseKeeping(0);
    EXPECT_FLOAT_EQ(game().VIEWCLIP[0], 20000 + 239 * 100);

    game().VIEWCLIP[0] = 60000;  // at the ceiling it no longer grows
    ViewHouseKeeping(0);
    EXPECT_FLOAT_EQ(game().VIEWCLIP[0], 60000);

    table().ViewSlots = 1;
    table().ViewLimit = 1;
    game().VIEWCLIP[0] = 20000;
    placeWanted(0, 2000);
    placeWanted(0, 3000);
    table().HouseKeepPos[0] = 0;  // the scan looks at its first entry twice: here the one in view
    ViewHouseKeeping(0);          // two refused, each taking 5000 off
    EXPECT_FLOAT_EQ(game().VIEWCLIP[0], 10000);
    EXPECT_EQ(ViewCounter[0], 1);
}

TEST_F(ModelTableTest, AFixedModelStaysInViewWhereverItIs) {
    lookFrom(0, 0);
    const int overlay = placeWanted(0, -900000, PIX_ID_SCREEN_BLIT);
    ViewHouseKeeping(0);
    ViewHouseKeeping(0);
    EXPECT_GE(ModelAt(overlay).slot[0], 0);
}

// A seat without its console has -1, which must still name a unit rather than index before the table.
TEST_F(ModelTableTest, HousekeepingForASeatWithoutConsoleTakesTheLowBit) {
    game().Console[2] = kNoConsole;
    PlayMessages = {};
    ViewHouseKeeping(2);
    EXPECT_THAT(textRow(kFirstMessageRow), HasSubstr("Bad View number (ViewHouseKeeping) -1"));
    EXPECT_FLOAT_EQ(game().VIEWCLIP[1], 20000 + 240 * 100);
}

TEST_F(ModelTableTest, SectionsAreKeyedByTheirDistanceFromTheViewCell) {
    World& world = CurWorld();
    world.SectionCount = 3;
    world.Sections[0] = {0, 0, 5 * kCellSize, 5 * kCellSize, INT16(cellIndex(5, 5))};
    world.Sections[1] = {0, 0, 7 * kCellSize, 5 * kCellSize, INT16(cellIndex(7, 5))};
    world.Sections[2] = {0, 0, 6 * kCellSize, 6 * kCellSize, INT16(cellIndex(6, 6))};
    world.DoorCount = 1;
    world.Doors[0].section = 2;
    table().ViewCell[0] = {5, 5};
    SortSections(0);
    EXPECT_EQ(table().SectionKey[0][0], 0);
    EXPECT_EQ(table().SectionKey[1][0], -(2500 * 2500) / 64);
    EXPECT_EQ(table().SectionKey[2][0], -(1250 * 1250 * 2) / 64 - 40);
}

// Every listed slot of an open game goes out of its view and back in; a game that was closed is left alone.
TEST_F(ModelTableTest, RefreshingPutsTheOpenGamesListsBackAndNoClosedOnes) {
    lookFrom(0, 0);
    const int model = placeWanted(0, 3000, redSquare);
    ViewHouseKeeping(0);
    DoViewUpdates(0, true);
    RefreshViews();
    EXPECT_EQ(middleOfUnit0(), kRedPixel);
    PIX_RemoveModelFromView(UINT32(ModelAt(model).slot[0]), 1);
    CloseGame(0);
    RefreshViews();
    EXPECT_EQ(middleOfUnit0(), kNothing);
}

TEST_F(ModelTableTest, RemovingAllModelsEmptiesTheViewsAndTheTable) {
    lookFrom(0, 0);
    const int model = placeWanted(0, 3000, redSquare);
    ViewHouseKeeping(0);
    ASSERT_EQ(ViewCounter[0], 1);
    RemoveAllModels();
    EXPECT_EQ(ViewCounter[0], 0);
    EXPECT_EQ(table().ModelInUse[model], 0);
    EXPECT_EQ(ModelAt(model).slot[0], kNotWanted);
    EXPECT_EQ(middleOfUnit0(), kNothing);
}

// A door's models are drawn in the order the viewer's side of it needs, and of the rest of its section what stands
// on the far side of the line comes first; every value then takes the section's key.
TEST_F(ModelTableTest, ADoorsSectionIsOrderedByTheViewersSideOfTheDoor) {
    constexpr INT16 kSection = 1;
    constexpr INT32 kKey = -7;
    World& world = CurWorld();
    Door& door = world.Doors[world.DoorCount++];
    door = {.facing = 0, .x = 10000, .y = 10000, .section = kSection};  // its front looks along +y
    const auto inSection = [&](FLOAT32 y) {
        const int model = AllocModel(redSquare, "door part");
        ModelAt(model).section = kSection;
        ModelAt(model).sortBias = 50;
        ModelAt(model).model.mat.setRow(QRCMAT::Position, {10000, y, 0});
        return model;
    };
    door.outerFrame = inSection(10000);
    door.leftLeaf = inSection(10000);
    door.rightLeaf = inSection(10000);
    door.innerFrame = inSection(10000);
    const int behind = inSection(9000), ahead = inSection(11000);
    table().SectionKey[kSection][0] = kKey;
    struct Case {
        FLOAT32 eyeY;
        INT32 outer, leaves, inner, behind, ahead;
    };
    for (const Case& c : {Case{9500, 3, 2, 0, 50, 1}, Case{10600, 0, 1, 0, 50, 50}, Case{10700, 0, 2, 3, 1, 50}}) {
        lookFrom(10000, c.eyeY);
        SCOPED_TRACE(c.eyeY);
        EXPECT_EQ(ModelPriority(door.outerFrame, 0), c.outer + kKey);
        EXPECT_EQ(ModelPriority(door.leftLeaf, 0), c.leaves + kKey);
        EXPECT_EQ(ModelPriority(door.rightLeaf, 0), c.leaves + kKey);
        EXPECT_EQ(ModelPriority(door.innerFrame, 0), c.inner + kKey);
        EXPECT_EQ(ModelPriority(behind, 0), c.behind + kKey);
        EXPECT_EQ(ModelPriority(ahead, 0), c.ahead + kKey);
    }
    game().GameOver = 3;  // the finale draws by bias alone, without the key
    EXPECT_EQ(ModelPriority(door.outerFrame, 0), 50);
}

// As the viewer passes a door, its own models and whatever stands in its section have their drawing order worked
// out again; a body in another section, or one that is not in use, is left as it was.
TEST_F(ModelTableTest, PassingADoorMarksItsModelsAndTheBodiesInItsSection) {
    World& world = CurWorld();
    Door& door = world.Doors[world.DoorCount++];
    door.section = 2;
    door.outerFrame = AllocModel(redSquare, "outer frame");
    door.leftLeaf = AllocModel(redSquare, "left leaf");
    door.rightLeaf = AllocModel(redSquare, "right leaf");
    door.innerFrame = AllocModel(redSquare, "inner frame");
    BodiesOf(game()) = {};
    game().BodyCount = 3;
    const auto bodyIn = [&](int b, INT16 section, UINT8 bodyClass) {
        Body& body = BodyAt(b);
        body.BodyClass = bodyClass;
        body.MainModel = INT16(AllocModel(redSquare, "body"));
        ModelAt(body.MainModel).section = section;
        return body.MainModel;
    };
    const int near = bodyIn(0, 2, 0), elsewhere = bodyIn(1, 3, 0), unused = bodyIn(2, 2, kBodyNotInUse);
    game().ModelDirty.fill(0);
    game().ModelDirty[door.leftLeaf] = PIX_MODEL_PENS;
    game().ModelDirty[near] = PIX_MODEL_PENS;
    MarkDoorSection(0, 0);
    for (const INT32 model : {door.outerFrame, door.leftLeaf, door.rightLeaf, door.innerFrame})
        EXPECT_EQ(game().ModelDirty[model], PIX_MODEL_POSITION) << model;
    EXPECT_EQ(game().ModelDirty[near], PIX_MODEL_PENS | PIX_MODEL_POSITION);
    EXPECT_EQ(game().ModelDirty[elsewhere], 0);
    EXPECT_EQ(game().ModelDirty[unused], 0);
}

// The keys of a camera machine may step the followed entity past the four seats: its view then holds, and nothing
// of the seats' tables is read beyond them.
TEST_F(ModelTableTest, ACameraMachineFollowingNoSeatLeavesItsViewAsItWas) {
    CameraMachine = true;
    game().DebugEntity = 0;
    const int overlay = placeWanted(0, 0, PIX_ID_SCREEN_BLIT);
    ASSERT_EQ(ModelAt(overlay).slot[0], kWantedOutOfView);
    game().DebugEntity = 10;
    UpdateSeatModels(kCameraView, true);
    EXPECT_EQ(ModelAt(overlay).slot[0], kWantedOutOfView);
    EXPECT_EQ(ViewCounter[0], 0);
    game().DebugEntity = 0;
    UpdateSeatModels(kCameraView, true);
    EXPECT_GE(ModelAt(overlay).slot[0], 0);
}

}  // namespace
}  // namespace plh
