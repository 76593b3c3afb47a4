// A game on one unit, without its disc, shooting its way through the corner vaults: own targets struck down the
// corridor, across a room and in the hall of the vault, a coin walked over, a flyer and a bat shot down, a common
// target, and the final target, which ends the level: the positions table, and the next level.
#include "plh_fixture.h"
#include "tests/support/listener.h"
#include "tests/support/media.h"

namespace play {
namespace {

using testing::HasSubstr;

using Shots = Plh;

// From attract into the start room, and on to level 3 by the operator's next-level key of game 0. The headset is
// heard from level 1 on, where the announcer greets a player on his own at once; after it the enemies and the
// computer's seats stand still (AI off), so that the walk meets nobody on its way.
const Script kToLevelThree = [] {
    const auto nextLevel = [](int level) {
        return key("n") + until("Initialising Level (Game 0, Level " + std::to_string(level) + ")", 10) +
               until("Models used in level", 20);
    };
    Script script = kSoloStart + until("Models used in level", 20) + wait(1);
    script += "key F12\n" + key("TAB") + until("KEYGAME = 0", 2) + "key F12\n";
    script += "record 1 \"game.wav\"\n" + nextLevel(1) + wait(6);
    script += "key F12\n" + key("/") + "key F12\n" + nextLevel(2) + wait(1) + nextLevel(3) + wait(1);
    return script + "key F12\n" + key("m");  // the seats' debug blocks on the text screen
}();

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

// The pale card behind the winner's dollar, in the positions table's row at y; the rows' bands are all deeper.
int dollarPixels(const pc::Image& image, int y) {
    int count = 0;
    for (int row = y - 4; row < y + 16; ++row)
        for (int x = 202; x < 226; ++x) {
            const std::uint32_t pixel = image.at(x, row);
            if (pc::redOf(pixel) > 200 && pc::greenOf(pixel) > 180 && pc::blueOf(pixel) > 120) ++count;
        }
    return count;
}

TEST_F(Shots, EveryKindOfTargetAndTwoEnemiesScoreAndTheFinalTargetEndsTheLevel) {
    // A walk's length varies by a frame or two (120 units each) with where its press falls between frames. So the
    // walks that place a shot end against walls wherever one stands in the way, and each shot aims at the middle
    // of its target, which leaves it a few frames' walk either way.
    const Script firstTarget = aim(180) + walkFor(0.6) + wait(3) + "record 1 \"shots.wav\"\n" + shot(1, "before") +
                               wait(0.5) + fire() + wait(0.05) + shot(1, "flash") + wait(0.25) + shot(1, "puffs") +
                               wait(0.5) + screen("first");
    // Down the duct to the middle of the crossing, against its east wall, west along the short duct to the room
    // and against its north wall.
    const Script alongTheCorridor = aim(0) + walkFor(5.65) + screen("coin") + aim(270) + walkFor(3.33) + aim(0) +
                                    walkFor(0.4) + aim(180) + walkFor(1.92) + aim(90) + walkFor(0.4);
    const Script acrossTheRoom = aim(155.9) + wait(0.5) + fire() + wait(0.4) + screen("second");
    // The flyer in the room takes two shots of one press; then one step into the room, the common target.
    const Script theFlyer = aim(184) + wait(0.5) + "press 1 fire\n" + wait(0.05) + screen("flyer_hit") + wait(0.25) +
                            "release 1 fire\n" + wait(0.05) + shot(1, "explosion") + wait(1) + screen("flyer");
    const Script commonTarget =
        aim(180) + walkFor(0.69) + wait(0.5) + aim(100.9) + wait(0.5) + fire() + wait(0.5) + screen("common") + wait(3);
    // Back against the crossing's east wall and down the duct, where a bat hangs low, into the hall of the vault:
    // against the pillar north-west of the vault and the hall's west wall, then down the pillar's west side, the
    // third red target, then the final one.
    const Script theVault = aim(0) + walkFor(3) + aim(270, -10) + wait(0.5) + fire() + wait(1) + screen("bat") +
                            aim(270) + walkFor(3.5) + aim(180) + walkFor(0.8) + aim(270) + walkFor(0.6) + aim(180) +
                            walkFor(2.3) + aim(0) + walkFor(1.29) + aim(270) + walkFor(1.14) + aim(236.5) + wait(0.6) +
                            fire() + wait(0.5) + screen("third") + aim(345, -10) + wait(0.6) + fire() + wait(0.3) +
                            screen("final");
    const Script levelEnd = wait(6) + shot(1, "positions") + until("Initialising Level (Game 0, Level 4)", 20) +
                            until("Models used in level", 20) + wait(1) + screen("next");
    run("fault disc-removed 1\n" + kToLevelThree + firstTarget + alongTheCorridor + acrossTheRoom + theFlyer +
            commonTarget + theVault + levelEnd,
        {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    EXPECT_THAT(text("first"), HasSubstr("Game Score  $   100")) << "the red target behind the door";
    EXPECT_THAT(text("coin"), HasSubstr("Game Score  $   125")) << "the coin on the way";
    EXPECT_THAT(text("second"), HasSubstr("Game Score  $   225")) << "the red target across the room";
    EXPECT_THAT(text("second"), HasSubstr("Grid X position  10"));
    EXPECT_THAT(text("flyer_hit"), HasSubstr("Game Score  $   250")) << "the flyer's hit";
    EXPECT_THAT(text("flyer"), HasSubstr("Game Score  $   325")) << "and its kill";
    EXPECT_THAT(text("common"), HasSubstr("Game Score  $   575")) << "the common target";
    EXPECT_THAT(text("bat"), HasSubstr("Game Score  $   650")) << "the bat's hit and kill";
    EXPECT_THAT(text("third"), HasSubstr("Game Score  $   750")) << "the last red target";
    EXPECT_THAT(text("final"), HasSubstr("Game Score  $  1750")) << "the final target";
    EXPECT_THAT(text("next"), HasSubstr("Game Score  $  1750")) << "the score goes on into level 4";

    // The positions table: the winner's dollar stands in the first row only.
    const pc::Image positions = test::readScreenshot(folder.path("positions.png"));
    EXPECT_GT(dollarPixels(positions, 100), 30);
    for (const int y : {124, 148, 172}) EXPECT_EQ(dollarPixels(positions, y), 0) << y;

    const int before = flashPixels(test::readScreenshot(folder.path("before.png")));
    const int flash = flashPixels(test::readScreenshot(folder.path("flash.png")));
    EXPECT_GT(flash, before + 40) << "the impact flash at the target";
    EXPECT_GT(flashPixels(test::readScreenshot(folder.path("explosion.png"))), before + 400) << "the flyer's end";

    // Without the disc's music the gun and the target's strike stand out.
    const test::Recording shots(folder.path("shots.wav"));
    EXPECT_GT(shots.loudness(0.5, 0.9), 3 * shots.loudness(0, 0.4)) << "over the level's own hum";
    // The whole game in the headset: the announcer's greeting and first hint on level 1, the strikes of the
    // targets, an enemy's end and the gun. The gun is heard together with the strike that it causes, so it is
    // found less surely than the rest, though well above an effect that nothing played.
    const test::Listener listener(test::Recording(folder.path("game.wav")), "PLH");
    for (const char* sample : {"welcome", "follow", "target", "till", "explode"})
        EXPECT_TRUE(listener.heard(sample)) << sample;
    EXPECT_GT(listener.likeness("pistol"), 0.35);
    for (const char* sample : {"cannon", "blaster", "jackpot"}) EXPECT_LT(listener.likeness(sample), 0.2) << sample;
}

}  // namespace
}  // namespace play
