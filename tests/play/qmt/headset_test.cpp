#include "tests/play/qmt/qmt_fixture.h"

namespace {

using testing::ContainsRegex;

struct Headset : QmtPlay {
    static inline const std::string kListed = "until \"Select a bitmap\" 10\nwait 0.3\n";
    static inline const std::string kLeave = "key ESC\nuntil \"MAIN MENU\" 10\nwait 0.3\n";

    pc::Image shot(const std::string& name) { return test::readScreenshot(folder.path(name)); }
};

TEST_F(Headset, ShowsThePicturesWithEachChannelsNumberAndThenTheMirrorAgain) {
    const std::string visit = "key F5\n" + kListed;
    play(kMainMenu + "wait 0.3\nshot 1 menu.png\n" + visit + kLeave + visit + "shot 1 one.png\nshot 2 two.png\n" +
         "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nwait 0.5\nshot 1 white.png\nscreen list\n" +
         kLeave + "shot 1 back.png");
    const double differing = test::shareDiffering(shot("one.png"), shot("two.png"));
    EXPECT_GT(differing, 0);
    EXPECT_LT(differing, 45.0 * 60 / (702 * 576));
    EXPECT_EQ(shot("white.png").at(31, 48), 0xFFFFFFu);
    EXPECT_EQ(shot("white.png").at(30, 48), 0u);
    EXPECT_THAT(folder.read("list"), ContainsRegex("below\\s+grid.vst .*white.vst +White"));
    EXPECT_EQ(shot("menu.png"), shot("back.png"));
}

TEST_F(Headset, SetsEachPlayersBrightnessWithinItsRange) {
    play(kMainMenu + "key F5\n" + kListed + "screen start\nkey F1\nkey +\nkey PGDN\nkey F3\nkey -\nwait 0.3\n" +
         "screen ends\nkey F2\nkey =\nkey PGUP\nkey _\nwait 0.3\nscreen steps");
    EXPECT_THAT(folder.read("start"), ContainsRegex("1 +200\\s+2 +200"));
    EXPECT_THAT(folder.read("ends"), ContainsRegex("1 +255\\s+2 +0\\s"));
    EXPECT_THAT(folder.read("steps"), ContainsRegex("1 +254\\s+2 +129"));
}

TEST_F(Headset, KeepsEachDescriptionWithItsOwnPicture) {
    play("", {"/?"});
    folder.write("home/c/QMT/bitmaps/bitmaps.cfg",
                 "bitmap_name: C:\\QMT\\BITMAPS\\GRID.VST\n"
                 "BITMAP_NAME: lost.vst\nSHORT_DESCRIPTION: Lost\n"
                 "BITMAP_NAME: bitmaps\\white.Vst\nSHORT_DESCRIPTION: Skipped\n"
                 "BITMAP_NAME: bitmaps\\bars.vst\nSHORT_DESCRIPTION: Bars\n");
    play(kMainMenu + "key F5\nuntil \"Error reading bitmap file lost.vst\" 5\nkey x\n" + kListed + "screen list");
    EXPECT_THAT(folder.read("list"), ContainsRegex("below\\s+GRID.VST\\s+bars.vst +Bars\\s+PgUp"));
}

TEST_F(Headset, SurvivesBeingRunWithoutGraphicsBoards) {
    std::string script = kMainMenu + "key F5\nuntil \"WARNING\" 1\nkey RETURN\n";
    for (int picture = 0; picture < 6; ++picture) script += "until \"Press any key\" 5\nkey x\n";
    play(script + kListed + "key DOWN\n" + kLeave, {"/-p"});
}

}  // namespace
