#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/KORVA/core/track_files.h"
#include "games/KORVA/defs/baddies.h"
#include "pc/directory.h"
#include "tests/games/KORVA/core/fresh_game.h"
#include "tests/games/KORVA/core/world_fixture.h"

namespace korva {
namespace {

constexpr std::string_view kTutorial = R"(
THIS WORLD_LESSON
ASSEMBLY WORLD_LESSON
ASSEMBLY TRACK_1
ASSEMBLY HALL::001 "straight.bin"
ADD TRACK_1 TO WORLD_LESSON
ADD HALL::001 TO TRACK_1
)";

QRCVEC pointOf(const std::array<INT16, 3>& p) { return {float(p[0]), float(p[1]), float(p[2])}; }

void expectNear(QRCVEC a, QRCVEC b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

WORLDNODE& node(std::string_view name) {
    WORLDNODE* found = WORLD_find_node(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

class TrackFiles : public FreshGame {
protected:
    LoadFault load(std::initializer_list<std::string_view> stages, std::string_view aimPoints = kAimPoints) {
        writeWorld(pc, aimPoints, stages);
        return TRACK_load_all(kTrackListFile, FakeModels::hooks());
    }

    test::Pc pc;
};

TEST_F(TrackFiles, TheLastStageIsTheTutorialsAndEveryRecordHasItsOwnNumber) {
    ASSERT_EQ(load({kStage, kStage, kTutorial}), "");
    EXPECT_EQ(tutorial_stage, 2);
    EXPECT_EQ(last_ride_stage, 1);
    EXPECT_EQ(world_stages[1]->name, "WORLD_CAVES");
    EXPECT_EQ(world_stages[2]->name, "WORLD_LESSON");
    EXPECT_EQ(world_stages[3], nullptr);
    EXPECT_EQ(world_stages[0]->section & 0xFFFF, 0);
    EXPECT_EQ(world_stages[1]->section & 0xFFFF, 15);  // after the 14 nodes of stage 0
    EXPECT_EQ(world_stages[2]->section & 0xFFFF, 30);
    EXPECT_NE(world_stages[2]->section & section_bit::kPlain, 0);
    // Each track model is loaded once, by the name the search path gives it; nodes without models load none.
    EXPECT_EQ(FakeModels::loaded, "straight.bin bend.bin jump.bin tree.bin ");
    EXPECT_EQ(track_list.size(), 4);
}

TEST_F(TrackFiles, SectionsAreChainedAndPlacedInTheWorld) {
    ASSERT_EQ(load({kStage, kTutorial}), "");
    WORLDREC& stage = *world_stages[0];
    WORLDNODE& first = node("cave::001");
    EXPECT_EQ(stage.firstSection(0), &first);
    EXPECT_EQ(stage.firstSection(1), &node("LOW::001"));
    EXPECT_EQ(first.next[0], &node("CAVE::002"));
    EXPECT_EQ(node("CAVE::002").previous[0], &first);
    EXPECT_EQ(node("CAVE::002").next[0], &node("RJUMP::003"));
    EXPECT_EQ(node("CAVE::002").priority, 7);
    EXPECT_TRUE(node("RJUMP::003").isJump());
    EXPECT_FALSE(node("CAVE::002").isJump());
    EXPECT_EQ(node("TRACK_1").obj.index, -1);
    EXPECT_EQ(first.obj.index, 0);
    EXPECT_EQ(first.obj.model.id, 100);

    // A quarter turn of the stage takes x to y; each section's offset is turned by its parent's rotation.
    expectNear(first.position, {0, 1000, 0});
    expectNear(node("CAVE::002").position, {-2000, 1000, 0});
    expectNear(node("RJUMP::003").position, {-3000, 1000, 0});
    expectNear(first.obj.model.mat.row(QRCMAT::Right), {0, 1, 0}, 1e-6f);

    // The aim points are turned with their section, and an empty side path is the middle one.
    ASSERT_NE(first.aim[0], nullptr);
    expectNear(pointOf(first.aim[0]->first), {0, -500, 0}, 1);
    expectNear(pointOf(first.aim[0]->next->second), {-2000, 500, 0}, 1);
    EXPECT_EQ(first.aim[0]->next->next, nullptr);
    EXPECT_EQ(first.aim[0]->next->previous, first.aim[0]);
    EXPECT_EQ(first.aim[1], first.aim[0]);
    EXPECT_NE(node("CAVE::002").aim[1], node("CAVE::002").aim[0]);
}

TEST_F(TrackFiles, ASecondAddOfANodeChangesNothing) {
    ASSERT_EQ(load({kStage, kTutorial}), "");
    EXPECT_EQ(node("RJUMP::003").next[0], nullptr);
    expectNear(node("CAVE::002").position, {-2000, 1000, 0});
}

TEST_F(TrackFiles, ASplitStartsABranch) {
    ASSERT_EQ(load({kStage, kTutorial}), "");
    WORLDNODE& split = node("CAVE::001");
    WORLDNODE& side = node("SIDE::001");
    EXPECT_TRUE(split.isSplit());
    EXPECT_EQ(split.next[1], &side);
    EXPECT_EQ(side.previous[0], &split);
    expectNear(side.position, {0, -2000, 0});  // placed under the split: (-3000, 0) turned, and 1000 along y
    EXPECT_FALSE(node("CAVE::002").isSplit());
}

TEST_F(TrackFiles, ABranchEnteredFromASideIsLinkedButNotPlaced) {
    std::string stage(kStage);
    stage.replace(stage.find("SPLIT_L_M_xSIDE_001"), 19, "SPLIT_R_L_xSIDE_001");
    stage.replace(stage.find("SPLIT_L_M_xSIDE_001"), 19, "SPLIT_R_L_xSIDE_001");
    ASSERT_EQ(load({stage, kTutorial}), "");
    EXPECT_EQ(node("CAVE::001").next[2], &node("SIDE::001"));
    EXPECT_EQ(node("SIDE::001").previous[1], &node("CAVE::001"));
    EXPECT_EQ(node("SIDE::001").previous[0], nullptr);
    EXPECT_EQ(node("SIDE::001").placed, 0);
}

TEST_F(TrackFiles, SectionsCarryTheirPlacements) {
    ASSERT_EQ(load({kStage, kTutorial}), "");
    const auto& enemies = node("CAVE::002").enemies;
    ASSERT_EQ(enemies.size(), 1);
    EXPECT_EQ(enemies[0].type, 1);  // SKEL
    EXPECT_EQ(enemies[0].add, 1);
    EXPECT_EQ(enemies[0].section, node("CCP_SKEL01::003").section);
    EXPECT_EQ(enemies[0].position, (QRCVEC{10, 20, 30}));
    EXPECT_FLOAT_EQ(enemies[0].angle, 0.5f);

    const auto& cameras = node("CAVE::001").cameras;
    ASSERT_EQ(cameras.size(), 1);
    EXPECT_EQ(cameras[0].kind, CameraKind::Middle);
    EXPECT_EQ(cameras[0].name, "ADD_CAM_M_ENTRY");

    const auto& scenery = node("CAVE::001").scenery;
    ASSERT_EQ(scenery.size(), 1);
    EXPECT_EQ(scenery[0].model, 103);
    EXPECT_EQ(scenery[0].position, (QRCVEC{7, 8, 9}));
    EXPECT_FLOAT_EQ(scenery[0].angles[0], 0.25f);
    EXPECT_EQ(camera_group_count, 1);
}

TEST_F(TrackFiles, AimPointsAreTruncatedAndTheThirdPositionAngleNegated) {
    std::string stage(kStage);
    stage.replace(stage.find("ANGLES 1.5707963 0 0"), 20, "ANGLES 0 0 0.25");
    ASSERT_EQ(load({stage, kTutorial}), "");
    EXPECT_EQ(aim_records[1].first[0][0], (std::array<INT16, 3>{-500, 1000, 10}));
    EXPECT_EQ(aim_records[1].second[0][0], (std::array<INT16, 3>{500, 1000, -10}));
    EXPECT_EQ(aim_records[1].first[0][1][0], -1);
    EXPECT_FLOAT_EQ(world_stages[0]->angles[2], -0.25f);
}

// The stage with one passage changed, and the message that ends the program.
struct Fault {
    std::string_view from, to, message;
};

TEST_F(TrackFiles, ABrokenAssemblyIsFatalAndNamed) {
    const Fault faults[] = {
        {"POSITION CAVE::002", "POSITION CAVE::009", "Part CAVE::009 not previously loaded in runfiles\\stage0.dbs"},
        {"PRIORITY CAVE::002", "PRIORITY CAVE::009",
         "????Part CAVE::009 not previously loaded in runfiles\\stage0.dbs"},
        {"ASSEMBLY TRACK_2", "ASSEMBLY TRACK_5", "Track 5 not allowed in runfiles\\stage0.dbs"},
        {"ASSEMBLY TRACK_2", "ASSEMBLY TRACKS", "Track group TRACKS has no number in runfiles\\stage0.dbs"},
        {"THIS WORLD_CAVES", "THIS CAVES", "Invalid Assembly file definition in runfiles\\stage0.dbs"},
        {"ADD CAVE::002 TO CAVE::001", "ADD CAVE::002 TO CAVE::009",
         "Cannot FIND name CAVE::009 in runfiles\\stage0.dbs"},
        {"ADD SPLIT_L_M_xSIDE_001 TO CAVE::001", "ADD SPLIT_L_M_xSIDE_001 TO WORLD_CAVES",
         "The branch SPLIT_L_M_xSIDE_001 has no section to split from in runfiles\\stage0.dbs"},
        {"ASSEMBLY CCPADD_SKEL01_003", "ASSEMBLY CCPADD_NONE_003",
         "ADD/REMOVE entry not found in world tree CCPADD_SKEL01_003 in runfiles\\stage0.dbs"},
        {"ASSEMBLY CCP_SKEL01::003", "ASSEMBLY CCP_XYZW01::003",
         "Part CCP_SKEL01::003 not previously loaded in runfiles\\stage0.dbs"},
        {"ADD CCPADD_SKEL01_003", "ADD CCPADD_SKEL01_004", "Cannot find name1 CCP_SKEL01::004 in runfiles\\stage0.dbs"},
        {"ASSEMBLY SCENEADD_TREE01_004", "ASSEMBLY SCENEADD_TREE01_005",
         "ADD/REMOVE Scenery entry not found in world tree SCENEADD_TREE01_004 in runfiles\\stage0.dbs"},
        {"ASSEMBLY CCPS", "ASSEMBLY GEMS", "Gems no longer implemented in runfiles\\stage0.dbs"},
        {"ADD CCPS TO", "ADD GEMADD_X TO", "Gems no longer supported in runfiles\\stage0.dbs"},
        {"ASSEMBLY CAVE::002 \"bend.bin\"", "ASSEMBLY CAVE::002 \"unknown.bin\"",
         "Error loading model unknown.bin no such model in runfiles\\stage0.dbs"},
        {"ASSEMBLY SIDE::001", "ASSEMBLY SIDE::001_IS_FAR_TOO_LONG_A_NAME",
         "Name SIDE::001_IS_FAR_TOO_LONG_A_NAME is longer than 24 characters in runfiles\\stage0.dbs"},
        {"PRIORITY CAVE::002 7", "PRIORITY CAVE::002", "Priority Error in runfiles\\stage0.dbs"},
    };
    for (const auto& [from, to, message] : faults) {
        std::string stage(kStage);
        ASSERT_NE(stage.find(from), std::string::npos) << from;
        stage.replace(stage.find(from), from.size(), to);
        EXPECT_EQ(load({stage, kTutorial}), message) << to;
    }
}

// The keywords are tried in the table's order and only their own length is compared, so the longer of two words
// that share a beginning must come first.
TEST_F(TrackFiles, APlacementsWordNamesItsTypeByTheFirstKeywordThatBeginsIt) {
    const std::pair<std::string_view, int> words[] = {
        {"SKEL01", 1},    {"SKB01", 16},   {"BAR01", 5},     {"BARN01", 5},  {"BAT01", 2},   {"BT0001", 17},
        {"SWT_MRL1", 11}, {"SWT_MR01", 9}, {"SWT_ML01", 10}, {"WOLF3A", 26}, {"RREN01", 31}, {"REN001", 18},
        {"TBR001", 22},   {"COBR01", 20},  {"SRG001", 35},   {"KORVA1", 36}, {"QUAKE1", 37}, {"ROCKY1", 7},
    };
    for (const auto& [word, type] : words) {
        std::string stage(kStage);
        for (std::size_t at = 0; (at = stage.find("SKEL01", at)) != std::string::npos; at += word.size())
            stage.replace(at, 6, word);
        ASSERT_EQ(load({stage, kTutorial}), "") << word;
        const auto& enemies = node("CAVE::002").enemies;
        ASSERT_EQ(enemies.size(), 1) << word;
        EXPECT_EQ(enemies[0].type, type) << word;
    }
}

TEST_F(TrackFiles, APlacementMustNameWhatItPlaces) {
    std::string noType(kStage);
    for (std::size_t at; (at = noType.find("SKEL01")) != std::string::npos;) noType.replace(at, 6, "XYZW01");
    EXPECT_EQ(load({noType, kTutorial}), "No baddy is named by CCPADD_XYZW01_003 in runfiles\\stage0.dbs");

    std::string noKind(kStage);
    for (std::size_t at; (at = noKind.find("CAM_M_")) != std::string::npos;) noKind.replace(at, 6, "CAM_Q_");
    EXPECT_EQ(load({noKind, kTutorial}), "Camera ADD_CAM_Q_ENTRY has no kind in runfiles\\stage0.dbs");
}

TEST_F(TrackFiles, TenStagesAreTheMost) {
    writeWorld(pc, kAimPoints, {});
    std::string list;
    for (int i = 0; i < 11; ++i) {
        const std::string name = "runfiles\\s" + std::to_string(i) + ".dbs";
        pc.write(name, kStage);
        list += name + " ";
        pc.write("runfiles\\track.dbs", list);
        const LoadFault fault = TRACK_load_all(kTrackListFile, FakeModels::hooks());
        EXPECT_EQ(fault, i < 10 ? "" : "Maximum number of stages exceeded in runfiles\\s10.dbs") << i;
    }
}

TEST_F(TrackFiles, AMissingFileIsFatal) {
    writeWorld(pc, kAimPoints, {kStage});
    pc.write("runfiles\\track.dbs", "runfiles\\stage0.dbs runfiles\\gone.dbs");
    EXPECT_EQ(TRACK_load_all(kTrackListFile, FakeModels::hooks()), "Cannot open file runfiles\\gone.dbs");
}

TEST_F(TrackFiles, TheAimPointFileIsChecked) {
    const auto twenty = [](int n) {
        std::string text = "straight.bin MIDDLE " + std::to_string(n) + "\n";
        for (int i = 0; i < n; ++i) text += "1 2 3 4 5 6\n";
        return text + "LEFT 0 RIGHT 0\n";
    };
    const std::pair<std::string, std::string_view> files[] = {
        {twenty(20), ""},
        {twenty(21), "Max. aim points for straight.bin exceeded in runfiles\\path.dbs"},
        {"straight.bin MIDDLE 1 1 2 3 4 5", "Invalid aim point file runfiles\\path.dbs"},
        {"straight.bin MIDDLE", "Invalid aim point file runfiles\\path.dbs"},
        {"straight.bin UPPER 0", "Illegal keyword 'UPPER' in file runfiles\\path.dbs"},
    };
    for (const auto& [text, message] : files) {
        writeWorld(pc, text, {kTutorial});
        EXPECT_EQ(TRACK_load_all(kTrackListFile, FakeModels::hooks()), message) << text;
    }
    std::string seventyOne;
    for (int i = 0; i < 71; ++i) seventyOne += "m" + std::to_string(i) + ".bin MIDDLE 0 LEFT 0 RIGHT 0\n";
    writeWorld(pc, seventyOne, {kTutorial});
    EXPECT_EQ(TRACK_load_all(kTrackListFile, FakeModels::hooks()), "Maximum aim points exceeded in runfiles\\path.dbs");
}

TEST_F(TrackFiles, AStageMustHaveATrackToStartOn) {
    std::string noSecond(kStage);
    noSecond.replace(noSecond.find("ADD LOW::001 TO TRACK_2"), 23, "");
    EXPECT_EQ(load({noSecond, kTutorial}),
              "TRACK_2 of WORLD_CAVES has no section with aim points to start on in runfiles\\stage0.dbs");
    std::string noPoints(kStage);
    const std::string_view straight = "LOW::001 \"straight.bin\"";
    noPoints.replace(noPoints.find(straight), straight.size(), "LOW::001 \"unpathed.bin\"");
    EXPECT_EQ(load({noPoints, kTutorial}),
              "TRACK_2 of WORLD_CAVES has no section with aim points to start on in runfiles\\stage0.dbs");
    EXPECT_EQ(load({kTutorial, kStage}),
              "TRACK_2 of WORLD_LESSON has no section with aim points to start on in runfiles\\stage0.dbs");
    EXPECT_EQ(load({kStage, kTutorial}), "");  // the tutorial rides only its first group
}

TEST_F(TrackFiles, TheShippedWorldLoads) {
    pc.install("KORVA");
    ASSERT_TRUE(pc::changeDirectory("c:\\KORVA"));
    ASSERT_EQ(TRACK_load_all(kTrackListFile, FakeModels::hooks()), "");
    EXPECT_EQ(last_ride_stage, stage::kFinale);
    EXPECT_EQ(tutorial_stage, stage::kRideStages);
    for (int s = 0; s <= tutorial_stage; ++s) {
        int sections = 0;
        for (const WORLDNODE* node = world_stages[s]->firstSection(0); node; node = node->next[0]) ++sections;
        EXPECT_GT(sections, 10) << s;
    }
    // A rider's screen has two damage bars, which the baddies of several hits keep until they fall.
    for (int s = 0; s < tutorial_stage; ++s) {
        int barred = 0;
        for (const WORLDNODE* group : world_stages[s]->track)
            for (const WORLDNODE* node = group; node; node = node->load_next)
                for (const CCPENTRY& entry : node->enemies)
                    barred +=
                        entry.add != 0 && (entry.type == baddy_type::kGhoul || entry.type == baddy_type::kSecondGhoul ||
                                           entry.type == baddy_type::kDevil || entry.type == baddy_type::kDragon);
        EXPECT_LE(barred, 2) << s;
    }
    for (const auto file : kStageTimeFiles) EXPECT_EQ(TRACK_load_stage_times(file), "");
}

TEST(StageTimes, FillTheTablesInOrder) {
    test::Pc pc;
    stage_time.fill(-1);
    bonus_time = {};
    pc.write("times.dbs", "REM the first stage\nSTAGE 90 BONUS 10 BONUS 20\nNEXTSTAGE 2 BONUS 30\nSTAGE 45\n");
    EXPECT_EQ(TRACK_load_stage_times("times.dbs"), "");
    EXPECT_EQ(stage_time[0], 90);
    EXPECT_EQ(stage_time[1], 45);
    EXPECT_EQ(stage_time[2], -1);  // not given: kept
    EXPECT_EQ(bonus_time[0][1], 20);
    EXPECT_EQ(bonus_time[1][0], 30);
}

TEST(StageTimes, TheLimitsAreFatal) {
    test::Pc pc;
    const auto repeated = [](std::string_view line, int times) {
        std::string text;
        while (times-- > 0) text += line;
        return text;
    };
    const std::pair<std::string, std::string_view> files[] = {
        {repeated("STAGE 60\n", 9), ""},
        {repeated("STAGE 60\n", 10), "Error loading stage times - max times loaded in times.dbs"},
        {repeated("NEXTSTAGE 0\n", 10), "Error loading stage times - max times loaded in times.dbs"},
        {repeated("BONUS 5\n", 3), ""},
        {repeated("BONUS 5\n", 4), "Error loading stage times - max bonuses loaded in times.dbs"},
        {"STAGE 60 MINUTES 3", "Error loading stage times in times.dbs"},
        {"STAGE", "Error loading stage times in times.dbs"},
    };
    for (const auto& [text, message] : files) {
        pc.write("times.dbs", text);
        EXPECT_EQ(TRACK_load_stage_times("times.dbs"), message) << text;
    }
    EXPECT_EQ(TRACK_load_stage_times("none.dbs"), "Cannot open file none.dbs");
}

}  // namespace
}  // namespace korva
