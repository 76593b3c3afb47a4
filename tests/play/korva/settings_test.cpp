// The operator's settings: the menu that /D brings up on both headsets, and the file that keeps its choices.
#include <filesystem>

#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;

constexpr char kSettings[] = "home/c/KORVA/runfiles/lastsets.dbs";
constexpr char kScores[] = "home/c/KORVA/runfiles/hiscores.dbs";
constexpr char kDefaultNames[] = "home/c/KORVA/runfiles/defnames.dbs";

using Settings = Korva;

// The cursor starts on CONTINUE; the top button held over one of its half-second steps moves it to YES of
// HI-SCORE RESET, and the trigger chooses that. The screen then waits out its three minutes.
TEST_F(Settings, TheMenuShowsOnBothHeadsetsAndItsChoiceHoldsAtTheNextStart) {
    play("");
    const std::string saved(
        "1900    OLD\r\n1800    OLD\r\n1700    OLD\r\n1600    OLD\r\n1500    OLD\r\n1400    OLD\r\n1300    OLD\r\n"
        "1200    OLD\r\n1100    OLD\r\n1000    OLD\r\n900     OLD\r\n800     OLD\r\n700     OLD\r\n600     OLD\r\n"
        "500     OLD\r\n400     OLD\r\n300     OLD\r\n200     OLD\r\n100     OLD\r\n0       OLD\r\n");
    folder.write(kScores, saved);
    const test::Outcome outcome = play(
        "until \"In Operator Screen\" 30\nwait 0.2\nshot 1 first.png\nshot 2 second.png\npress 1 walk\n"
        "wait 0.6\nrelease 1 walk\nwait 0.1\ntap 1 fire\nwait 0.5\nshot 1 chosen.png\nwait 150\n" +
            screen("waiting") + kStartUp + "key ESC\nwait 1\n",
        {"/D"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("waiting"), testing::Not(HasSubstr("Audio Reset")));  // three minutes without a move
    EXPECT_EQ(folder.read(kSettings), "1\r\n0\r\n0\r\n");
    EXPECT_EQ(folder.read(kScores), folder.read(kDefaultNames));  // the table started again

    const pc::Image first = test::readScreenshot(folder.path("first.png"));
    EXPECT_GT(test::coloursIn(first), 2);
    EXPECT_LT(test::shareDiffering(first, test::readScreenshot(folder.path("second.png"))), 0.05);
    EXPECT_GT(test::shareDiffering(first, test::readScreenshot(folder.path("chosen.png"))), 0.001);

    folder.write(kScores, saved);
    play(kStartUp + "key ESC\nwait 1\n");
    EXPECT_EQ(folder.read(kSettings), "1\r\n0\r\n0\r\n");
    EXPECT_EQ(folder.read(kScores), folder.read(kDefaultNames));
}

// On the SV console the stick moves the cursor both ways: back from CONTINUE to DEFAULT, and on again.
TEST_F(Settings, DefaultTakesTheFactoryValuesAndContinueEndsTheMenu) {
    configure("CONSOLE_TYPE BR", "CONSOLE_TYPE SV");
    folder.write(kSettings, "1\r\n0\r\n5\r\n");
    folder.write("home/c/KORVA/runfiles/defsets.dbs", "0\r\n0\r\n3\r\n");
    const test::Outcome outcome = play(
        "until \"In Operator Screen\" 30\nwait 0.2\nstick 1 -1 0\nwait 0.6\nstick 1 0 0\nwait 0.1\n"
        "tap 1 fire\nwait 0.6\nstick 1 1 0\nwait 0.6\nstick 1 0 0\nwait 0.1\ntap 1 fire\n"
        "until \"Audio Reset\" 2\nkey ESC\nwait 1\n",
        {"/D"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(folder.read(kSettings), "0\r\n0\r\n3\r\n");
}

// A time setting outside the menu's seven would name no stage-time file.
TEST_F(Settings, ATimeSettingOutsideTheMenusIsRefusedForTheFirst) {
    play("");
    folder.write(kSettings, "0\r\n0\r\n9\r\n");
    const test::Outcome outcome = play(kStartUp + "key ESC\nwait 1\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(folder.read(kSettings), "0\r\n0\r\n0\r\n");
}

TEST_F(Settings, AMissingSettingsFileEndsTheProgramNamingIt) {
    play("");
    std::filesystem::remove(folder.path(kSettings));
    const test::Outcome outcome = play("until \"**** \" 30\nwait 1\n" + screen("end"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(seen("end"), HasSubstr("**** Cannot open settings file (reading) runfiles\\lastsets.dbs"));
}

}  // namespace
}  // namespace korva_play
