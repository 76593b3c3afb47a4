// A game on one unit, without its disc, shooting its way through the corner vaults: own targets struck down the
// corridor and across a room, a coin walked over, and the level's end leading into the next level.
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using testing::HasSubstr;

using Shots = Plh;

// On to level 3, with the seats' debug blocks on the text screen. Seat 1 faces +x there.
const Script kToLevelThree = soloGameAtLevel(3) + "key F12\n" + key("m");

Script fire() { return "press 1 fire\n" + wait(0.3) + "release 1 fire\n"; }

// The flash's orange and yellow.
int flashPixels(const pc::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (pc::redOf(pixel) > 200 && pc::greenOf(pixel) > 90 && pc::blueOf(pixel) < 80) ++count;
        }
    return count;
}

TEST_F(Shots, OwnTargetsScoreACoinIsCollectedAndTheNextLevelLoads) {
    const Script firstTarget = aim(180) + walkFor(0.6) + wait(3) + "record 1 \"shots.wav\"\n" + shot(1, "before") +
                               wait(0.5) + fire() + wait(0.05) + shot(1, "flash") + wait(0.25) + shot(1, "puffs") +
                               wait(0.5) + screen("first");
    const Script alongTheCorridor =
        aim(0) + walkFor(5.8) + screen("coin") + aim(270) + walkFor(3) + aim(180) + walkFor(1.6);
    const Script acrossTheRoom = aim(159.2) + wait(0.5) + fire() + wait(0.4) + screen("second");
    const Script levelEnd = key("*") + until("Initialising Level (Game 0, Level 4)", 20) +
                            until("Models used in level", 20) + wait(1) + screen("next");
    run("fault disc-removed 1\n" + kToLevelThree + firstTarget + alongTheCorridor + acrossTheRoom + levelEnd,
        {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    EXPECT_THAT(text("first"), HasSubstr("Game Score  $   100")) << "the red target behind the door";
    EXPECT_THAT(text("coin"), HasSubstr("Game Score  $   125")) << "the coin on the way";
    EXPECT_THAT(text("second"), HasSubstr("Game Score  $   225")) << "the red target across the room";
    EXPECT_THAT(text("second"), HasSubstr("Grid X position  10"));
    EXPECT_THAT(text("next"), HasSubstr("Game Score  $   225")) << "the score goes on into level 4";

    const int before = flashPixels(test::readScreenshot(folder.path("before.png")));
    const int flash = flashPixels(test::readScreenshot(folder.path("flash.png")));
    EXPECT_GT(flash, before + 40) << "the impact flash at the target";

    // Without the disc's music the gun and the target's strike stand out.
    const test::Recording shots(folder.path("shots.wav"));
    EXPECT_GT(shots.loudness(0.5, 0.9), 3 * shots.loudness(0, 0.4)) << "over the level's own hum";
}

}  // namespace
}  // namespace play
