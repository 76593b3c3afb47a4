// A game from the start button to GAME OVER and back to attract, as the rider sees it in the headset.
#include <cstdlib>

#include "korva_fixture.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using Ride = Korva;

const std::string kRideStarts =
    "coin 1\nwait 1\ntap 1 start\n" + kDeclineTheTutorial + "record 1 \"ride.wav\"\npress 1 walk\n";

// Pixels of the band across the middle of the headset that are plainly red: the GAME OVER letters once they
// have turned, and nothing of the world's stone and earth. The gun sight in the middle, red over a target, is left
// out.
int redInTheMiddle(const pc::Image& image) {
    int count = 0;
    const auto inSight = [&](int x, int y) {
        return std::abs(x - image.width / 2) < 20 && std::abs(y - image.height / 2) < 20;
    };
    for (int y = image.height / 2 - 50; y < image.height / 2 + 40; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (inSight(x, y)) continue;
            const std::uint32_t p = image.at(x, y);
            count += pc::redOf(p) > 240 && pc::greenOf(p) < 120 && pc::blueOf(p) < 120;
        }
    return count;
}

TEST_F(Ride, TheRiderLooksAboutRidesUntilTheTimeIsUpAndSeesGameOver) {
    const test::Outcome outcome =
        play(kStartUp + kRideStarts + "wait 3\nshot 1 \"ahead.png\"\nhead 1 0 120 1400 60 0 0\nwait 0.5\n" +
             "shot 1 \"left.png\"\nhead 1 0 120 1400 0 0 0\nuntil \"Game Mode : GAME_END\" 30\nwait 2.2\n" +
             "shot 1 \"over.png\"\nuntil \"Game Mode : CHECK_HI\" 5\nuntil \"Game Mode : ATTRACT_MODE\" 1\n" +
             screen("attract"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const pc::Image ahead = test::readScreenshot(folder.path("ahead.png"));
    const pc::Image left = test::readScreenshot(folder.path("left.png"));
    const pc::Image over = test::readScreenshot(folder.path("over.png"));
    EXPECT_GT(test::Recording(folder.path("ride.wav")).loudness(0, 1.5), 0.002);  // the ride is announced
    EXPECT_GT(test::coloursIn(ahead), 50);
    EXPECT_GT(test::shareDiffering(ahead, left), 0.3);  // the head turned the view
    EXPECT_LT(redInTheMiddle(ahead), 20);
    EXPECT_GT(redInTheMiddle(over), 1000);
    EXPECT_THAT(seen("attract"), HasSubstr("Game Mode : ATTRACT_MODE"));
}

// With the clock standing and the gun firing by itself at whatever holds the cart, the rider rides every stage;
// the last one's clock is hidden, and at its end the rider is held longer than a GAME OVER and sees no letters
// before the score is offered the table.
TEST_F(Ride, ARiderWhoReachesTheEndOfTheLastStageIsHeldAndReturnsToAttract) {
    // The boards draw only for the shots, which makes the long ride several times quicker.
    std::string script = "fault no-scene\n" + kStartUp + "coin 1\nuntil \"Game Mode : PLAY_GAME\" 200\npress 1 walk\n";
    for (int shot = 1; shot <= 6; ++shot)
        script +=
            "wait 24.9\nmend no-scene\nwait 0.1\nshot 1 \"stage" + std::to_string(shot) + ".png\"\nfault no-scene\n";
    const test::Outcome outcome = play(
        script + "until \"Game Mode : GAME_END\" 240\nmend no-scene\nwait 1.9\nshot 1 \"end.png\"\n" + "wait 3.5\n" +
            screen("held") + "until \"Game Mode : CHECK_HI\" 2\n" + "until \"Game Mode : ATTRACT_MODE\" 40\n",
        {"/FT", "/ST"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<pc::Image> stages;
    for (int shot = 1; shot <= 6; ++shot) {
        stages.push_back(test::readScreenshot(folder.path("stage" + std::to_string(shot) + ".png")));
        EXPECT_GT(test::coloursIn(stages.back()), 50) << shot;
    }
    for (std::size_t i = 1; i < stages.size(); ++i) EXPECT_GT(test::shareDiffering(stages[i - 1], stages[i]), 0.3);
    EXPECT_LT(redInTheMiddle(test::readScreenshot(folder.path("end.png"))), 20);
    EXPECT_THAT(seen("held"), HasSubstr("Game Mode : GAME_END"));
}

TEST_F(Ride, BothSeatsThatStartTogetherRideOneWorldToTheEnd) {
    const test::Outcome outcome =
        play(kStartUp + "coin 1\ncoin 2\nwait 1\ntap 1 start\nwait 2\ntap 2 start\n" + kBothDeclineTheTutorial +
             "press 1 walk\npress 2 walk\nwait 4\nshot 1 \"first.png\"\n" + "shot 2 \"second.png\"\n" +
             screen("riding") + "until \"Game Mode : GAME_END\" 30\nwait 10\n" + screen("after"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const pc::Image first = test::readScreenshot(folder.path("first.png"));
    const pc::Image second = test::readScreenshot(folder.path("second.png"));
    EXPECT_GT(test::coloursIn(first), 50);
    EXPECT_GT(test::coloursIn(second), 50);
    EXPECT_GT(test::shareDiffering(first, second), 0.1);  // side by side, on the two tracks
    EXPECT_THAT(seen("riding"), HasSubstr("Game(0) = 1, 9, 2, 2, view = 3, linked = 1, netlinked = 0"));
    const std::string after = seen("after");
    EXPECT_EQ(after.find("PLAY_GAME"), after.npos);
    EXPECT_EQ(after.find("GAME_END"), after.npos);
}

}  // namespace
}  // namespace korva_play
