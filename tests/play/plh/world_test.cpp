// The levels as the players see them: each one built in turn on both display units, and the seats' views switched
// to the cameras and back.
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using World = Plh;

const Script kInAttract = until("H2-set title screen...", 60) + wait(1);

// A game on each unit, from a coin and its start button: game 0 on unit 1, game 1 on unit 2.
const Script kTwoGames = kInAttract + "coin 1\ncoin 2\n" + until("Solo:2", 2) + tap(1, "start") +
                         until("Initialising Level (Game 0, Level 0)", 20) + tap(2, "start") +
                         until("Initialising Level (Game 1, Level 0)", 20) + wait(2);

// The operator's keys act on that game from here on, in the experience frame's set.
Script keysFor(int game) {
    return key("F12") + key("TAB") + until("KEYGAME = " + std::to_string(game), 2) + key("F12");
}
std::string levelOf(int game, int level) {
    return "Initialising Level (Game " + std::to_string(game) + ", Level " + std::to_string(level) + ")";
}
std::string picture(int unit, int level) { return "level" + std::to_string(level) + "unit" + std::to_string(unit); }

// 'n' ends the key game's level, and the next one is built; every level shows a scene on both units, and each
// differs from the one before.
TEST_F(World, EveryLevelIsBuiltAndSeenOnBothUnits) {
    Script script = kTwoGames + shot(1, picture(1, 0)) + shot(2, picture(2, 0));
    for (int level = 1; level <= 7; ++level) {
        for (int game = 0; game < 2; ++game)
            script += keysFor(game) + "key n\n" + until(levelOf(game, level), 20) + wait(0.3);
        script += wait(2) + shot(1, picture(1, level)) + shot(2, picture(2, level));
    }
    run(script + key("ESC") + kLeave, {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    for (int unit = 1; unit <= 2; ++unit) {
        for (int level = 0; level <= 7; ++level) {
            SCOPED_TRACE(picture(unit, level));
            const pc::Image seen = test::readScreenshot(folder.path(picture(unit, level) + ".png"));
            EXPECT_GE(test::coloursIn(seen), 5);
            if (level == 0) continue;
            const pc::Image before = test::readScreenshot(folder.path(picture(unit, level - 1) + ".png"));
            EXPECT_GT(test::shareDiffering(seen, before), 0.2);
        }
    }
}

// 'f' shows the seat through the cameras, its own figure in sight, and again through its own eyes, which keep the
// wider field of view that the cameras left.
TEST_F(World, TheFKeySwitchesASeatToTheCamerasAndBack) {
    const Script toggle = key("F12") + key("f") + key("F12");
    run(kTwoGames + keysFor(0) + "key n\n" + until(levelOf(0, 1), 20) + wait(2) + shot(1, "own") + toggle + wait(1) +
            shot(1, "camera") + toggle + wait(1) + shot(1, "back") + key("ESC") + kLeave,
        {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const pc::Image own = test::readScreenshot(folder.path("own.png"));
    const pc::Image camera = test::readScreenshot(folder.path("camera.png"));
    const pc::Image back = test::readScreenshot(folder.path("back.png"));
    EXPECT_GT(test::shareDiffering(own, camera), 0.3);
    EXPECT_GT(test::shareDiffering(camera, back), 0.3);
    // It looks the same way again: the wall ahead fills the middle as before.
    EXPECT_EQ(own.at(175, 100), back.at(175, 100));
}

}  // namespace
}  // namespace play
