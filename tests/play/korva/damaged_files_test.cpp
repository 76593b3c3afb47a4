// A pod whose data files have been damaged: each is missing, empty, cut short or garbled in turn. The program
// reaches attract, or ends with status 1 and its reason: a missing file by its name, and a damaged list by what it
// could not make of it, which is often an entry that the damage cut or garbled.
#include <filesystem>

#include "korva_fixture.h"
#include "tests/support/damage.h"

namespace korva_play {
namespace {

using test::after;
using test::Damage;
using test::kAlways;
using test::kNever;
using enum test::Damage;

struct DataFile {
    const char* path;   // in the game's directory
    unsigned survived;  // the damages after which the game still reaches attract; any other must end it
    const char* missingReason = nullptr;  // when it doesn't name the file
};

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
    {"runfiles/texanim.dbs", after({Empty, CutShort})},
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
    const std::string original = folder.read(path);
    ASSERT_FALSE(original.empty()) << path;

    for (const Damage damage : test::kEveryDamage) {
        if (damage == Missing) {
            std::filesystem::remove(folder.path(path));
        } else {
            folder.write(path, test::damaged(original, damage));
        }
        const test::Outcome outcome =
            play("fault no-scene\nuntil \"Game Mode : ATTRACT_MODE\" 40\n" + screen("attract"));
        folder.write(path, original);

        const auto context = testing::Message() << name << ' ' << test::kDamageNames[damage] << ":\n" << outcome.errors;
        if (GetParam().survived & after({damage})) {
            EXPECT_EQ(outcome.status, 0) << context;
            EXPECT_THAT(seen("attract"), testing::HasSubstr("ATTRACT_MODE")) << context;
        } else {
            EXPECT_EQ(outcome.status, 1) << context;
            EXPECT_THAT(outcome.errors, testing::ContainsRegex("following reason:\\s+\\*\\*\\*\\* \\S")) << context;
            if (damage == Missing) {
                const char* reason = GetParam().missingReason;
                EXPECT_THAT(outcome.errors, testing::HasSubstr(reason ? reason : name)) << context;
            }
        }
        std::filesystem::remove(folder.path("attract.txt"));
    }
}

std::string testName(const testing::TestParamInfo<DataFile>& info) { return test::nameOfFile(info.param.path); }

INSTANTIATE_TEST_SUITE_P(Each, DamagedFiles, testing::ValuesIn(kDataFiles), testName);

}  // namespace
}  // namespace korva_play
