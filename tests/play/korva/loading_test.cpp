// While the data load the headsets show the title, the word Loading and a bar that fills; the operator's screen
// counts the files as they come.
#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;

using Loading = Korva;

bool isGreen(std::uint32_t pixel) { return pc::greenOf(pixel) > 150 && pc::redOf(pixel) < 80; }
bool isRed(std::uint32_t pixel) { return pc::redOf(pixel) > 150 && pc::greenOf(pixel) < 80; }

TEST_F(Loading, TheHeadsetsShowTheTitleAndABarThatFillsUntilAttractBegins) {
    play("until \"ATTRACT_MODE\" 60\n");  // a first start, which records how long the loading took
    const std::string shots =
        "until \"Loading Bitmap\" 30\nshot 1 first.png\nuntil \"Loading Track\" 30\n"
        "shot 1 middle.png\nshot 2 second.png\nuntil \"ATTRACT_MODE\" 60\n";
    play(shots + screen("status"));

    const pc::Image middle = test::readScreenshot(folder.path("middle.png"));
    const int barY = middle.height - 28, centre = middle.width / 2;
    EXPECT_TRUE(isGreen(middle.at(centre - 95, barY)));  // begun from the left
    EXPECT_TRUE(isRed(middle.at(centre + 95, barY)));    // and not yet done
    EXPECT_GT(test::coloursIn(test::readScreenshot(folder.path("first.png"))), 1);
    EXPECT_LT(test::shareDiffering(middle, test::readScreenshot(folder.path("second.png"))), 0.01);
    int gilded = 0;  // the title's gold letters in the top third
    for (int y = 0; y < middle.height / 3; ++y)
        for (int x = 0; x < middle.width; ++x)
            gilded += pc::redOf(middle.at(x, y)) > 180 && pc::blueOf(middle.at(x, y)) < 120;
    EXPECT_GT(gilded, 1500);

    EXPECT_THAT(seen("status"), HasSubstr("Game Mode : ATTRACT_MODE"));
    EXPECT_THAT(seen("status"), Not(HasSubstr("rror")));
}

}  // namespace
}  // namespace korva_play
