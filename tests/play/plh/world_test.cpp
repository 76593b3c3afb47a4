// The levels as the players see them: each one built in turn on both display units, the seats' views switched to
// the cameras and back, and a walk through a door into a wall.
#include <regex>

#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using World = Plh;

// A game on each unit, from a coin and its start button: game 0 on unit 1, game 1 on unit 2.
const Script kTwoGames = kAttractShown + "coin 1\ncoin 2\n" + until("Solo:2", 2) + tap(1, "start") +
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

constexpr int kPanelTop = 195;  // the display's panel, at the foot of the view

// The yellow of the striped door leaves in the middle of the view, above the panel: where the leaves meet when the
// door is shut.
int stripePixels(const pc::Image& image) {
    int count = 0;
    for (int y = 0; y < kPanelTop; ++y)
        for (int x = image.width / 3; x < image.width * 2 / 3; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (pc::redOf(pixel) > 150 && pc::greenOf(pixel) > 90 && pc::greenOf(pixel) < 230 && pc::blueOf(pixel) < 60)
                ++count;
        }
    return count;
}

// The share of the view's rows from `top` to `bottom` that is black: nothing at all, where the eye has gone into a
// wall or finds no model. Above the panel by default.
double shareOfBlack(const pc::Image& image, int top = 0, int bottom = kPanelTop) {
    int black = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (pc::redOf(pixel) + pc::greenOf(pixel) + pc::blueOf(pixel) < 30) ++black;
        }
    return double(black) / ((bottom - top) * image.width);
}

// On level 3 seat 1 starts in a corridor two cells east of a door, with a room behind it. The operator's door key
// opens it from afar, and once the key is off again the door opens as the body comes into the cell before it, lets the
// body through, and the room's far wall holds the body in its cell however long it walks on.
TEST_F(World, ADoorOpensAsABodyNearsAndAWallHoldsTheBodyInItsCell) {
    const Script doorKey = key("n");  // of the operator's set: every door held open, or no longer
    const Script toTheDoor = aim(180) + wait(1) + shot(1, "shut") + screen("start") + doorKey + wait(0.5) +
                             shot(1, "switched") + doorKey + wait(1) + walkFor(0.8) + wait(1.5) + shot(1, "open") +
                             screen("near");
    const Script intoTheWall =
        walkFor(6) + shot(1, "wall") + screen("wall") + walkFor(1) + shot(1, "still") + screen("still");
    run(soloGameAtLevel(3) + "key F12\n" + key("m") + toTheDoor + intoTheWall + key("ESC") + kLeave, {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    // Seat 1's block comes first on the text screen.
    const auto cellOf = [&](const std::string& screen) {
        const std::string shown = text(screen);
        std::smatch x, y;
        if (!std::regex_search(shown, x, std::regex("Grid X position +(-?[0-9]+)")) ||
            !std::regex_search(shown, y, std::regex("Grid Y position +(-?[0-9]+)")))
            return std::string("none");
        return x[1].str() + ", " + y[1].str();
    };
    EXPECT_EQ(cellOf("start"), "6, 22");
    EXPECT_EQ(cellOf("near"), "5, 22");
    EXPECT_EQ(cellOf("wall"), "1, 22") << "through the door and across the room";
    EXPECT_EQ(cellOf("still"), "1, 22");

    const pc::Image shut = test::readScreenshot(folder.path("shut.png"));
    EXPECT_GT(stripePixels(shut), 400) << "the leaves across the door";
    // The door's cell has a floor and walls up to the leaves, down to the foot of the view behind the panel.
    EXPECT_LT(shareOfBlack(shut, kPanelTop - 8, shut.height), 0.1);
    EXPECT_LT(stripePixels(test::readScreenshot(folder.path("open.png"))), 40) << "the leaves slid aside";
    EXPECT_LT(stripePixels(test::readScreenshot(folder.path("switched.png"))), 40) << "by the operator's door key";
    // Pressed against the wall, the body stands short of it: the wall fills the view, which stands still; only the
    // clock on the panel moves.
    const pc::Image wall = test::readScreenshot(folder.path("wall.png"));
    EXPECT_LT(shareOfBlack(wall), 0.05);
    EXPECT_LT(test::shareDiffering(wall, test::readScreenshot(folder.path("still.png"))), 0.02);
}

}  // namespace
}  // namespace play
