// The road of a coin, as the operator's screen shows it.
#include "korva_fixture.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;
using Credits = Korva;

TEST_F(Credits, EachSeatCountsItsOwnCoins) {
    play(kStartUp + "coin 1\nwait 1\n" + screen("first") + "coin 2\ncoin 2\nwait 2\n" + screen("second"));
    EXPECT_THAT(seen("first"), HasSubstr("Credit(0) = 1"));
    EXPECT_THAT(seen("first"), Not(HasSubstr("Credit(1)")));
    EXPECT_THAT(seen("second"), HasSubstr("Credit(0) = 1"));
    EXPECT_THAT(seen("second"), HasSubstr("Credit(1) = 2"));
}

TEST_F(Credits, CoinsThatComeTogetherAreTakenOneEveryHalfSecond) {
    std::string script = kStartUp;
    for (int coin = 0; coin < 5; ++coin) script += "coin 1\n";
    play(script + "wait 1.2\n" + screen("early") + "wait 2\n" + screen("late"));
    EXPECT_THAT(seen("early"), testing::ContainsRegex("Credit\\(0\\) = [23] "));
    EXPECT_THAT(seen("late"), HasSubstr("Credit(0) = 5"));
}

TEST_F(Credits, FreePlayIsShownForBothSeats) {
    play(kStartUp + "wait 1\n" + screen("free"), {"/vcc"});
    EXPECT_THAT(seen("free"), HasSubstr("Freeplay P1"));
    EXPECT_THAT(seen("free"), HasSubstr("Freeplay P2"));
}

TEST_F(Credits, TheStartButtonSpendsTheCreditAndTheGameWaitsForTheOtherSeat) {
    const test::Outcome outcome =
        play(std::string("until \"Game Mode : ATTRACT_MODE\" 30\ncoin 1\nwait 1\ntap 1 start\n") +
             "until \"Game Mode : WAITING_GAME\" 1\n" + screen("started") + "until \"Game Mode : TUTORIAL?\" 22\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("started"), HasSubstr("Credit(0) = 0"));
    EXPECT_THAT(seen("started"), HasSubstr("Game Mode : ATTRACT_MODE"));  // the other seat
}

}  // namespace
}  // namespace korva_play
