#include "games/KORVA/play/track_display.h"

#include "pc/runtime.h"
#include "ride_fixture.h"

namespace korva {
namespace {

using Walks = Ride;

const std::string kTutorial = straightStage("WORLD_LESSON", 2);

WORLDNODE& section(int group, int number) {
    WORLDNODE* node = world_stages[0]->firstSection(group);
    while (--number > 0) node = node->next[0];
    return *node;
}

std::vector<std::string> defined(int group) {
    std::vector<std::string> names;
    for (WORLDNODE* node = world_stages[0]->firstSection(group); node; node = node->next[0])
        if (node->obj.defined) names.push_back(node->name);
    return names;
}

TEST_F(Walks, AWalkAheadStopsAtTheEndOfTheTrack) {
    load({straightStage("WORLD_A", 3), kTutorial});
    EXPECT_EQ(TRACK_show_ahead(&section(0, 2), 8, 0, kFirstChannel), nullptr);
    EXPECT_THAT(defined(0), testing::ElementsAre("ONE::002", "ONE::003"));
    EXPECT_THAT(section(0, 3).obj.shown, testing::ElementsAre(1, 0));
    EXPECT_EQ(section(0, 3).obj.model.mat.row(QRCMAT::Position), (QRCVEC{0, 8000, 0}));
    EXPECT_EQ(TRACK_show_ahead(world_stages[0]->track[0], 2, 0, kFirstChannel), &section(0, 3));  // groups don't count
}

TEST_F(Walks, ABranchInTheRangeIsShownToTheCountLeftAtTheSplit) {
    load({straightStage("WORLD_A", 5, 2), kTutorial});
    EXPECT_EQ(TRACK_show_ahead(&section(0, 1), 2, 0, kFirstChannel), &section(0, 3));
    EXPECT_THAT(defined(0), testing::ElementsAre("ONE::001", "ONE::002"));
    EXPECT_THAT(defined(1), testing::ElementsAre("TWO::003"));
}

TEST_F(Walks, HidingOnOneChannelKeepsWhatTheOtherShows) {
    load({straightStage("WORLD_A", 3), kTutorial});
    GAMEOBJ& first = section(0, 1).obj;
    TRACK_show_ahead(&section(0, 1), 1, 0, kBothChannels);
    EXPECT_THAT(first.shown, testing::ElementsAre(1, 1));
    TRACK_hide_ahead(&section(0, 1), 1, kFirstChannel);
    EXPECT_EQ(first.defined, 1);
    EXPECT_THAT(first.shown, testing::ElementsAre(0, 1));
    TRACK_hide_ahead(&section(0, 1), 1, kSecondChannel);
    EXPECT_EQ(first.defined, 0);
}

TEST_F(Walks, TheWalkBehindHidesTheSectionPastTheCount) {
    load({straightStage("WORLD_A", 5), kTutorial});
    TRACK_show_ahead(&section(0, 1), 8, 0, kFirstChannel);
    EXPECT_EQ(TRACK_hide_behind(&section(0, 5), 3, kFirstChannel), &section(0, 2));
    EXPECT_THAT(defined(0), testing::ElementsAre("ONE::001", "ONE::003", "ONE::004", "ONE::005"));
    EXPECT_EQ(TRACK_hide_behind(&section(0, 2), 1, kFirstChannel), &section(0, 1));  // already hidden: no change
}

TEST_F(Walks, AWholeStageGoesWithItsScenery) {
    load({straightStage("WORLD_A", 4), kTutorial});
    SCENEENTRY tree{.name = "SCENEADD_TREE01_001", .section = 900, .model = 7, .position = {1, 2, 3}, .add = 1};
    section(0, 2).scenery.push_back(tree);
    current_game = 0;
    TRACK_show_ahead(world_stages[0]->firstSection(0), 8, 0, kFirstChannel);
    ASSERT_NE(scene_lists[0], nullptr);
    EXPECT_EQ(scene_lists[0]->section, 900);
    EXPECT_EQ(scene_lists[0]->obj.model.mat.row(QRCMAT::Position), (QRCVEC{1, 2, 3}));
    TRACK_hide_ahead(world_stages[0]->track[0], kWholeStage, kFirstChannel);
    EXPECT_TRUE(defined(0).empty());
    EXPECT_EQ(scene_lists[0], nullptr);
}

TEST_F(Walks, PlayShowsItsStageAndTheNextStageReplacesIt) {
    load({straightStage("WORLD_A", 10), straightStage("WORLD_B", 3), kTutorial});
    section(0, 1).enemies.push_back({.name = "CCPADD_SKEL01_001", .type = 1, .add = 1});
    TRACK_create_baddies(0);
    EXPECT_EQ(defined(0).size(), 8);
    EXPECT_EQ(defined(1).size(), 8);
    EXPECT_EQ(first_stage_obj[0].defined, 1);
    EXPECT_EQ(first_stage_obj[0].model.id & INT32(0x80000000), INT32(0x80000000));
    EXPECT_EQ(first_stage_obj[0].model.priority, -1000);
    EXPECT_THAT(calls, testing::ElementsAre("baddies of ONE::001 for game 0 slot 0 stage 0 channels 1 which 0 own 1"));

    TRACK_next_stage(0, 0);
    EXPECT_EQ(rider().stage, 1);
    EXPECT_TRUE(defined(0).empty());
    EXPECT_EQ(first_stage_obj[0].defined, 0);
    EXPECT_EQ(world_stages[1]->firstSection(0)->obj.defined, 1);

    TRACK_remove_stage(0);
    EXPECT_EQ(world_stages[1]->firstSection(0)->obj.defined, 0);
}

TEST_F(Walks, BaddiesLeftAtTheEndOfPlayAreFatal) {
    load({straightStage("WORLD_A", 3), kTutorial});
    ride_outside.removeBaddies = [](int, UINT32) {};
    ride_outside.hasBaddies = [](int) { return true; };
    std::string reason;
    try {
        TRACK_remove_stage(0);
    } catch (const pc::ProgramExit& exit) {
        reason = std::to_string(exit.status);
    }
    EXPECT_EQ(reason, "1");
}

}  // namespace
}  // namespace korva
