#include "tests/play/qmt/qmt_fixture.h"

namespace {

using testing::ContainsRegex;

struct Joysticks : QmtPlay {
    static inline const std::string kFormatMenu = kAdvancedMenu + "key F2\nwait 1\n";

    pc::Image shot(const std::string& name) { return test::readScreenshot(folder.path(name)); }
};

TEST_F(Joysticks, StandUpShowsEachPlayersButtonsAndHand) {
    play(kFormatMenu + "key F3\nuntil \"TEST STAND UP JOYSTICKS\" 1\nkey PGDN\npress 1 walk\npress 2 fire\nwait 0.3\n" +
         "screen pressed\nhand 2 60 270 1000 180 0 0\nwait 0.3\nshot vga turned.png");
    EXPECT_THAT(folder.read("pressed"),
                ContainsRegex("Player +1\\s+Top +ON\\s+Front +OFF\\s+Player +2\\s+Top +OFF\\s+Front +ON"));

    const pc::Image turned = shot("turned.png");
    const auto axisAt = [&](int x, int y) { return (turned.at(x, y - 1) | turned.at(x, y)) != 0; };
    EXPECT_TRUE(axisAt(440, 139) && !axisAt(350, 139));
    EXPECT_TRUE(axisAt(350, 331) && !axisAt(440, 331));
}

TEST_F(Joysticks, SitDownCrossFollowsTheStickAndLeavesNoTrace) {
    play(kFormatMenu + "key F2\nuntil \"TEST SIT DOWN JOYSTICKS\" 1\nwait 0.3\nshot vga centre.png\n" +
         "stick 2 0.5 0.5\npress 2 stick-top\nwait 0.3\nshot vga pushed.png\nscreen pushed\nrelease 2 stick-top\n" +
         "stick 2 0 -1\nwait 0.3\nstick 2 0 0\nwait 0.3\nshot vga back.png");
    EXPECT_THAT(folder.read("pushed"), ContainsRegex("Player 2.*Top +ON +OFF"));
    EXPECT_NE(shot("pushed.png").at(362, 285), 0u);  // up and to the right of (325, 333)
    EXPECT_EQ(shot("pushed.png").at(362, 77), 0u);
    EXPECT_EQ(shot("centre.png"), shot("back.png"));
}

}  // namespace
