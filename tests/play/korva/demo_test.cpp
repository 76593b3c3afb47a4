// The attract ride that a seat shows between games, and unattended play, in which games start and guns fire by
// themselves.
#include <regex>

#include "korva_fixture.h"
#include "pc/format.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;
using Demo = Korva;

// Until the attract ride: the ride tells its stages on the operator's screen.
const std::string kUntilTheRide = "until \"Tracks :- \" 200\n";

int modelsUsed(const std::string& screen) {
    std::smatch match;
    const std::regex used("Models Used: *([0-9]+)");
    return std::regex_search(screen, match, used) ? std::stoi(match[1]) : -1;
}

TEST_F(Demo, BothSeatsWatchTheirOwnCartsRideAStageTheNextRideStartsALaterOne) {
    // The ride's line is written on every pass of it, so the next ride is met by the length of the cycle: the
    // title, the table, the title again and a clip come between two rides, some 95 seconds from start to start.
    std::string script = kStartUp + kUntilTheRide;
    for (int ride = 1; ride <= 2; ++ride) {
        const std::string n = std::to_string(ride);
        script += std::string(ride == 1 ? "" : "wait 70\n") + "wait 4\nshot 1 \"first" + n + ".png\"\nshot 2 \"second" +
                  n + ".png\"\n" + screen("riding" + n) + "wait 10\nshot 1 \"later" + n + ".png\"\nwait 12\n" +
                  screen("after" + n);
    }
    const test::Outcome outcome = play(script);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const std::string n : {"1", "2"}) {
        const pc::Image first = test::readScreenshot(folder.path("first" + n + ".png"));
        const pc::Image second = test::readScreenshot(folder.path("second" + n + ".png"));
        const pc::Image later = test::readScreenshot(folder.path("later" + n + ".png"));
        EXPECT_GT(test::coloursIn(first), 50) << n;
        EXPECT_GT(test::coloursIn(second), 50) << n;
        EXPECT_GT(test::shareDiffering(first, second), 0.1) << n;  // each seat follows its own cart
        EXPECT_GT(test::shareDiffering(first, later), 0.3) << n;   // the carts ride on, and the camera cuts
        EXPECT_THAT(seen("riding" + n), HasSubstr("Tracks :- "));
        EXPECT_THAT(seen("after" + n), Not(HasSubstr("Demo shoot NULL error")));
    }
    EXPECT_THAT(seen("after1"), Not(HasSubstr("Tracks :- ")));  // the ride has ended and cleared its line
    const pc::Image one = test::readScreenshot(folder.path("first1.png"));
    const pc::Image two = test::readScreenshot(folder.path("first2.png"));
    EXPECT_GT(test::shareDiffering(one, two), 0.3);  // another stage
}

// A start in the middle of the ride leaves nothing of it behind: the tutorial's offer has the models it has
// after a start from the title.
TEST_F(Demo, AStartDuringTheRideFreesEverythingItMade) {
    const std::string start = "coin 1\nwait 1\ntap 1 start\nuntil \"Game Mode : TUTORIAL?\" 40\n";
    play(kStartUp + "wait 2\n" + start + screen("from_title"));
    const test::Outcome outcome = play(kStartUp + kUntilTheRide + "wait 5\n" + start + screen("from_ride"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GT(modelsUsed(seen("from_title")), 0);
    EXPECT_EQ(modelsUsed(seen("from_ride")), modelsUsed(seen("from_title")));
}

// Both seats play by themselves for half an hour: every game ends, the pod goes back to attract, and each game
// leaves the models in use as the one before it did.
TEST_F(Demo, UnattendedPlayGoesOnGameAfterGameWithoutFaults) {
    constexpr int kGames = 10;  // 33 minutes of play, attract and attract rides
    std::string script = kStartUp + "fault no-scene\nwait 1\n" + screen("before");
    for (int game = 1; game <= kGames; ++game)
        script +=
            "until \"Game Mode : PLAY_GAME\" 600\nuntil \"Game Mode : CHECK_HI\" 600\n"
            "until \"Game Mode : ATTRACT_MODE\" 120\nwait 1\n" +
            screen("after" + std::to_string(game));
    const test::Outcome outcome = play(script, {"/ST"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const int idle = modelsUsed(seen("before"));
    EXPECT_GT(idle, 0);
    EXPECT_EQ(folder.read("home/c/KORVA/runfiles/stats.dbs"), pc::format("%d %d 0 0", kGames, kGames))
        << "both seats played every game";
    for (int game = 1; game <= kGames; ++game) {
        const std::string after = seen("after" + std::to_string(game));
        EXPECT_EQ(modelsUsed(after), idle) << game;
        for (const char* fault : {"Default BAD GUY process", "Cannot find baddy", "no id's free"})
            EXPECT_THAT(after, Not(HasSubstr(fault))) << game;
    }
}

}  // namespace
}  // namespace korva_play
