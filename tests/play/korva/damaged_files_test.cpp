// A pod whose data files have been damaged: each is missing, empty, cut short or garbled in turn. The program
// reaches attract, or ends with status 1 and its reason: a missing file by its name, and a damaged list by what it
// could not make of it, which is often an entry that the damage cut or garbled.
#include <filesystem>

#include "korva_fixture.h"
#include "tests/support/damage.h"

namespace korva_play {
namespace {

using namespace test::damage_table;

// One of each kind where one loader reads them all.
constexpr DataFile kDataFiles[] = {
    {"runfiles/track.dbs", kNever},
    {"runfiles/cave.dbs", kNever},  // a stage's assembly
    {"runfiles/path.dbs", kNever},
    {"runfiles/times1.dbs", after({Empty})},
    {"runfiles/korva.tsc", after({Empty, CutShort})},
    {"textures/cave.tex", kNever},
    {"runfiles/models.dbs", kNever},
    {"track/banner.bin", kNever},
    {"runfiles/bitmaps.dbs", after({Empty})},
    {"bitmaps/backdrop.vst", kNever},
    {"runfiles/texanim.dbs", after({Empty})},  // cut short, an entry loses its last numbers
    {"runfiles/mantypes.dbs", after({Empty})},
    {"figures/bat.man", kNever},
    {"figures/batfly.anm", kNever},
    {"runfiles/sound.dbs", after({Missing, Garbled})},  // silent from the first bad word on
    {"runfiles/volumes.dbs", kAlways},
    {"sounds/begin.wav", kAlways},  // that sound is silent
    {"runfiles/flics.dbs", after({Empty})},
    {"flics/keep.flc", kAlways},  // attract passes the clip over
    {"fonts/typef2.vst", kAlways},
    {"runfiles/hiscores.dbs", kNever, "Cannot open default hiscores"},
    {"runfiles/lastsets.dbs", after({Empty, CutShort, Garbled})},  // the factory settings
};

struct DamagedFiles : Korva, testing::WithParamInterface<DataFile> {};

TEST_P(DamagedFiles, EndTheProgramWithTheirNameOrAreSurvived) {
    const std::string path = std::string("home/c/KORVA/") + GetParam().path;
    const std::string name = path.substr(path.rfind('/') + 1);
    ASSERT_EQ(play("").status, 0);  // fills the home

    test::expectEndedOrSurvived(
        folder, path, GetParam().survived,
        {.play =
             [&] {
                 std::filesystem::remove(folder.path("attract.txt"));
                 return play("fault no-scene\nuntil \"Game Mode : ATTRACT_MODE\" 40\n" + screen("attract"));
             },
         .expectPlayedOn =
             [&](const test::Outcome& outcome) {
                 EXPECT_EQ(outcome.status, 0);
                 EXPECT_THAT(seen("attract"), testing::HasSubstr("ATTRACT_MODE"));
             },
         .expectEnded =
             [&](const test::Outcome& outcome, test::Damage damage) {
                 EXPECT_EQ(outcome.status, 1);
                 EXPECT_THAT(outcome.errors, testing::ContainsRegex("following reason:\\s+\\*\\*\\*\\* \\S"));
                 const char* reason = GetParam().missingReason;
                 if (damage == Missing) {
                     EXPECT_THAT(outcome.errors, testing::HasSubstr(reason ? reason : name));
                 }
             }});
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFiles, testing::ValuesIn(kDataFiles),
                         [](const auto& info) { return test::caseNameOf(info.param.path); });

}  // namespace
}  // namespace korva_play
