// The games each seat has started, on the disk and on the operator's panel.
#include <algorithm>
#include <cstdint>

#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

constexpr char kStats[] = "home/c/KORVA/runfiles/stats.dbs";
const std::string kStartAGame = kStartUp + "coin 1\nwait 1\ntap 1 start\n" + kDeclineTheTutorial + "key ESC\nwait 1\n";

using Stats = Korva;

// The panel's blue behind the lines.
double panelShare(const pc::Image& image) {
    const auto blue = std::count_if(image.pixels.begin(), image.pixels.end(), [](std::uint32_t pixel) {
        const unsigned red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
        return blue > 80 && red < 40 && green < 40;
    });
    return double(blue) / double(image.pixels.size());
}

TEST_F(Stats, EachGameIsCountedOnTheDiskAndFreePlayAsWell) {
    EXPECT_EQ(play(kStartAGame).status, 0);
    EXPECT_EQ(folder.read(kStats), "1 0 0 0");

    EXPECT_EQ(play(kStartAGame, {"/vcc"}).status, 0);
    EXPECT_EQ(folder.read(kStats), "2 0 1 0");
}

TEST_F(Stats, TheKeyShowsThePanelOnBothHeadsetsUntilATriggerAfterTheFirstSecond) {
    const std::string script = kStartUp + "wait 1\nshot 1 before.png\nkey s\nwait 0.5\nshot 1 panel.png\n" +
                               "shot 2 other.png\ntap 1 fire\nwait 0.5\nshot 1 still.png\ntap 1 fire\nwait 0.5\n" +
                               "shot 1 after.png\n";
    const test::Outcome outcome = play(script);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const auto shot = [&](const char* name) { return test::readScreenshot(folder.path(name)); };
    EXPECT_EQ(panelShare(shot("before.png")), 0);
    EXPECT_GT(panelShare(shot("panel.png")), 0.2);
    EXPECT_GT(panelShare(shot("other.png")), 0.2);
    EXPECT_GT(panelShare(shot("still.png")), 0.2);  // a trigger in the first second doesn't close it
    EXPECT_EQ(panelShare(shot("after.png")), 0);
}

TEST_F(Stats, ThePanelGoesByItselfAfterThirtySeconds) {
    play(kStartUp + "key s\nwait 29\nshot 1 late.png\nwait 1.5\nshot 1 gone.png\n");
    EXPECT_GT(panelShare(test::readScreenshot(folder.path("late.png"))), 0.2);
    EXPECT_EQ(panelShare(test::readScreenshot(folder.path("gone.png"))), 0);
}

}  // namespace
}  // namespace korva_play
