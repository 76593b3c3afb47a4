// A pod whose data files have been damaged: each is missing, empty, cut short or garbled in turn. Nobody attends the
// pod: the program plays a game into its first level, or ends with status 1 and its reason, a missing file by its
// name, without waiting at its prompt.
#include <filesystem>

#include "plh_fixture.h"
#include "tests/support/damage.h"

namespace play {
namespace {

using namespace test::damage_table;

struct DataFile {
    const char* path;   // in the game's directory
    unsigned survived;  // the damages after which a game still reaches its first level; any other must end it
    const char* missingReason = nullptr;  // when it doesn't name the file
    const char* readBy = nullptr;         // what must come before the coin for the file to be read: a run line
                                          // switch, or the line of attract that reads it
};

// One of each kind where one loader reads them all.
constexpr DataFile kDataFiles[] = {
    {"config.bin", kAlways},                            // the built-in settings
    {"levels/Level000.BIN", after({Empty, CutShort})},  // a level of fewer objects, or none
    {"levels/Level000.VYW", after({Garbled})},          // cells off the grid are passed over
    {"levels/Level001.BIN", after({Empty, CutShort})},
    {"levels/Level001.VYW", after({Garbled})},
    {"levels/Level001.RTE", after({Garbled})},      // a direction of 4 or more is no step
    {"textures/plh.tsc", after({Missing, Empty})},  // no textures
    {"textures/TargBlu.16t", kNever},
    {"bitmaps/EXP01.16b", kNever},
    {"bitmaps/ConfText.VST", kNever, "Failed to load config text bitmap", "/d"},  // the operator's menu
    {"models/CPITBEND.bin", kNever},
    {"runfiles/animdata.dbs", kNever},
    {"runfiles/bodies.dbs", kNever},                                          // named by animdata.dbs
    {"runfiles/sound.dbs", after({Missing, Empty, Garbled})},                 // silent from the first bad word on
    {"sounds/alarm.wav", kAlways},                                            // that sound is silent
    {"fli/intro1.fli", kAlways, nullptr, "G0 H1-set high scores..."},         // attract passes the film over
    {"runfiles/hiscores.bin", kAlways, nullptr, "G0 H1-init demo level..."},  // shown; the rest built-in
};

// The table that the end of a game saves, where no game has ended yet.
std::string aTable() {
    pc::ByteWriter out;
    for (int rank = 0; rank < 10; ++rank) {
        for (const char c : {'O', 'L', 'D', '\0'}) out.u8(std::uint8_t(c));
        out.u32(std::uint32_t(9000 - 500 * rank));
    }
    return std::string(pc::charactersOf(out.bytes()));
}

// Each wait that a fault may end outlasts the prompt of the program's end, so that it sees the program end by itself.
constexpr double kOutlastThePrompt = 45;
const Script kInAttract = until("H2-set title screen...", 60) + wait(1);
const Script kToTheFirstLevel = "coin 1\n" + until("Solo:2", 2) + tap(1, "start") +
                                until("Initialising Level (Game 0, Level 0)", kOutlastThePrompt) +
                                until("Models used in level", kOutlastThePrompt) + key("F12") + key("TAB") +
                                until("KEYGAME = 0", 2) + key("F12") + "key n\n" +
                                until("Initialising Level (Game 0, Level 1)", kOutlastThePrompt) +
                                until("Models used in level", kOutlastThePrompt) + wait(1) + screen("played");

struct DamagedFiles : Plh, testing::WithParamInterface<DataFile> {};

TEST_P(DamagedFiles, EndTheProgramWithTheirNameOrAreSurvived) {
    const std::string path = std::string("home/c/PLH/") + GetParam().path;
    const std::string name = path.substr(path.rfind('/') + 1);
    ASSERT_EQ(run(kLeave, {"/?"}).status, 0) << outcome.errors;  // fills the home
    if (name == "hiscores.bin") folder.write(path, aTable());

    const std::string readBy = GetParam().readBy ? GetParam().readBy : "";
    std::vector<std::string> arguments = {"/vd", "/acc"};
    Script inAttract = kInAttract;
    if (readBy.starts_with('/'))
        arguments.push_back(readBy);
    else if (!readBy.empty())
        inAttract += until(readBy, 60);

    test::expectEndedOrSurvived(
        folder, path, GetParam().survived,
        {.play =
             [&] {
                 std::filesystem::remove(folder.path("played.txt"));
                 return run("fault no-scene\n" + inAttract + kToTheFirstLevel, arguments);
             },
         .expectPlayedOn =
             [&](const test::Outcome& outcome) {
                 EXPECT_EQ(outcome.status, 0);
                 EXPECT_TRUE(folder.exists("played.txt"));
             },
         .expectEnded =
             [&](const test::Outcome& outcome, test::Damage damage) {
                 EXPECT_EQ(outcome.status, 1);
                 EXPECT_THAT(outcome.errors, testing::HasSubstr("before the program ended"));
                 EXPECT_THAT(outcome.output, testing::ContainsRegex("following reason :\\s+\\*\\*\\*\\*\\* \\S"));
                 const char* reason = GetParam().missingReason;
                 if (damage == Missing) {
                     EXPECT_THAT(outcome.output, testing::HasSubstr(reason ? reason : name));
                 }
             }});
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFiles, testing::ValuesIn(kDataFiles),
                         [](const auto& info) { return test::caseNameOf(info.param.path); });

}  // namespace
}  // namespace play
