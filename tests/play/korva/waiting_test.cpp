// From power-on to the countdown of a game, as the operator and the rider see it.
#include "korva_fixture.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;
using Waiting = Korva;

TEST_F(Waiting, PowerOnReachesAttractWithoutAnErrorLine) {
    const test::Outcome outcome = play("until \"Game Mode : ATTRACT_MODE\" 30\nwait 1\n" + screen("attract"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const char* complaint : {"rror", "Cannot", "Illegal", "Invalid"})
        EXPECT_THAT(seen("attract"), Not(HasSubstr(complaint)));
    // How long the loading took, for the next start's progress bar.
    EXPECT_THAT(folder.read("home/c/KORVA/runfiles/initime.dbs"), testing::MatchesRegex("[1-9][0-9]*\\.[0-9]{6}\r\n"));
}

// A slave pod runs games 2 and 3 on its two seats.
TEST_F(Waiting, ASlavePodStartsItsOwnGames) {
    const test::Outcome outcome = play(
        kStartUp + "coin 1\nwait 1\ntap 1 start\nuntil \"Game Mode : TUTORIAL?\" 25\n" + "wait 1\n" + screen("offered"),
        {"/NS"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("offered"), HasSubstr("Game(2) = 1, 2, 2, 2, view = 1, linked = 0, netlinked = 0"));
}

TEST_F(Waiting, TheCountdownShowsOnTheRidersHeadsetAndGoesOnToTheTutorialsOffer) {
    const test::Outcome outcome = play(kStartUp + "coin 1\nwait 1\ntap 1 start\nwait 2\nshot 1 \"early.png\"\n" +
                                       "wait 10\nshot 1 \"late.png\"\nshot 2 \"other.png\"\n" +
                                       "until \"Game Mode : TUTORIAL?\" 10\n" + screen("offered"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const pc::Image early = test::readScreenshot(folder.path("early.png"));
    const pc::Image late = test::readScreenshot(folder.path("late.png"));
    EXPECT_GT(test::coloursIn(early), 20);               // the panel, the words and the digits
    EXPECT_GT(test::shareDiffering(early, late), 0.01);  // the count and the words' colours have moved on
    // The other seat's attract began again with the title.
    EXPECT_GT(test::coloursIn(test::readScreenshot(folder.path("other.png"))), 20);
    EXPECT_THAT(seen("offered"), HasSubstr("Game(0) = 1, 2, 2, 2, view = 1, linked = 0, netlinked = 0"));
}

TEST_F(Waiting, BothSeatsThatStartWithinTheCountdownRideOneGame) {
    const test::Outcome outcome = play(kStartUp + "coin 1\ncoin 2\nwait 1\ntap 1 start\nwait 8\ntap 2 start\n" +
                                       "until \"Game Mode : TUTORIAL?\" 14\nwait 1\n" + screen("offered"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("offered"), HasSubstr("Game(0) = 1, 9, 2, 2, view = 3, linked = 1, netlinked = 0"));
    EXPECT_THAT(seen("offered"), HasSubstr("Game(1) = 9, 1, 2, 2, view = 3, linked = 1, netlinked = 0"));
}

// Unattended, after two minutes of attract each seat starts a game of its own.
TEST_F(Waiting, AnUnattendedPodStartsItsGamesByThemselves) {
    const test::Outcome outcome =
        play(kStartUp + "wait 115\n" + screen("before") + "until \"Game Mode : TUTORIAL?\" 40\n", {"/ST"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("before"), Not(HasSubstr("WAITING_GAME")));
}

}  // namespace
}  // namespace korva_play
