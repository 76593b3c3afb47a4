// The tutorial's offer after a start, and its half-minute ride with the lines that teach a beginner.
#include <cstdint>

#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;

const std::string kOffer = kStartUp + "coin 1\nwait 1\ntap 1 start\nuntil \"Game Mode : TUTORIAL?\" 40\n";

struct Tutorial : Korva {
    pc::Image shot(const char* name) const { return test::readScreenshot(folder.path(name)); }
};

// The share of the picture's upper half that is the yellow of the written lines.
double writingIn(const pc::Image& image) {
    int yellow = 0;
    for (int y = 0; y < image.height / 2; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            yellow += (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) < 80;
        }
    return double(yellow) / (image.width * image.height / 2);
}

// The rider leaves the stick alone: Y stays chosen, and the ride teaches moving, aiming, firing and stopping.
TEST_F(Tutorial, ABeginnerWhoLeavesTheChoiceRidesItThroughEveryLineAndThenPlays) {
    const test::Outcome outcome =
        play(kOffer + "wait 0.3\nshot 1 offer.png\nuntil \"Game Mode : TUTORIAL\" 3\nwait 2\nshot 1 quiet.png\n" +
             "wait 2.5\nshot 1 move.png\npress 1 walk\nwait 5\nshot 1 aim.png\nwait 3\nshot 1 fire.png\nwait 9\n" +
             "release 1 walk\nwait 0.5\nshot 1 stop.png\nwait 4\nshot 1 ready.png\n" + screen("late") +
             "until \"Game Mode : PLAY_GAME\" 6\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("late"), HasSubstr("Game Mode : TUTORIAL "));
    EXPECT_GT(writingIn(shot("offer.png")), 0.002);  // TUTORIAL
    EXPECT_EQ(writingIn(shot("quiet.png")), 0);
    for (const char* line : {"move.png", "aim.png", "fire.png", "stop.png", "ready.png"})
        EXPECT_GT(writingIn(shot(line)), 0.002) << line;
    EXPECT_GT(test::shareDiffering(shot("move.png"), shot("stop.png")), 0.05);  // the cart has ridden on
}

TEST_F(Tutorial, ARiderWhoRollsTheHandRightDeclinesAndPlaysAtOnce) {
    const test::Outcome outcome = play(kOffer + "wait 0.3\nshot 1 yes.png\nhand 1 60 270 1000 0 0 60\nwait 1\n" +
                                       "shot 1 no.png\nuntil \"Game Mode : PLAY_GAME\" 2\n" + screen("playing"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("playing"), testing::Not(HasSubstr("Game Mode : TUTORIAL ")));
    EXPECT_GT(test::shareDiffering(shot("yes.png"), shot("no.png")), 0.005);  // N has grown and Y shrunk
}

// Two riders who start together share one world: when either wants the tutorial, both ride it.
TEST_F(Tutorial, RidersOfOneWorldBothTakeItWhenOneOfThemWantsIt) {
    const test::Outcome outcome =
        play(kStartUp + "coin 1\ncoin 2\nwait 1\ntap 1 start\ntap 2 start\nuntil \"Game Mode : TUTORIAL?\" 40\n" +
             "hand 2 60 270 1000 0 0 60\nwait 3\n" + screen("both") + "until \"Game Mode : PLAY_GAME\" 30\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("both"), HasSubstr("Game Mode : TUTORIAL                  \u2551\u2551Game Mode : TUTORIAL "));
}

}  // namespace
}  // namespace korva_play
