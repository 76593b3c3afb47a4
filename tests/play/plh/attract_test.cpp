// The attract cycle of both headsets while nobody plays: title and notice, the films, the high scores over a demo
// level, the three pages of instructions, and the title again.
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Attract = Plh;

// The share of pixels above the credit prompt, which blinks on its own, that differ by more than a shade: the
// backdrop behind a picture follows the last level built, and the picture is a little brighter after a level.
double differenceAbovePrompt(const pc::Image& a, const pc::Image& b) {
    constexpr int kPromptTop = 200, kShade = 48;
    const auto near = [](std::uint8_t x, std::uint8_t y) { return std::abs(int(x) - int(y)) <= kShade; };
    int differing = 0;
    for (int y = 0; y < kPromptTop; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            if (!near(pc::redOf(p), pc::redOf(q)) || !near(pc::greenOf(p), pc::greenOf(q)) ||
                !near(pc::blueOf(p), pc::blueOf(q)))
                ++differing;
        }
    return double(differing) / (kPromptTop * a.width);
}

Script shots(const std::string& name) { return shot(1, name + "1") + shot(2, name + "2"); }

TEST_F(Attract, TheCycleRunsThroughItsPagesOnBothUnitsAndComesBackToTheTitle) {
    const Script title = until("G0 H1-set title screen...", 60) + until("G1 H2-set title screen...", 1) + wait(2.5) +
                         shots("title") + wait(3.5) + shots("notice");
    const Script flics =
        until("G0 H1-set flics...", 2) + until("G0 H1-set high scores...", 50) + until("G1 H2-set high scores...", 1);
    const Script scores = until("G0 H1-init demo level...", 1) + wait(4.6) + shots("scores");
    const Script pages = until("G0 H1-end demo level...", 17) + until("G1 H2-end demo level...", 1) + wait(5) +
                         shots("page1") + wait(10) + shots("page2") + wait(8) + shots("page3") + wait(6.5) +
                         shots("again");
    run(title + flics + scores + pages, {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const auto image = [&](const std::string& name) { return test::readScreenshot(folder.path(name + ".png")); };
    for (const char* unit : {"1", "2"}) {
        SCOPED_TRACE(unit);
        const auto at = [&](const std::string& name) { return image(name + unit); };
        EXPECT_GT(test::coloursIn(at("title")), 50);
        EXPECT_GT(test::shareDiffering(at("title"), at("notice")), 0.3);
        EXPECT_GT(test::shareDiffering(at("notice"), at("scores")), 0.3);
        EXPECT_GT(test::shareDiffering(at("page1"), at("page2")), 0.05);
        EXPECT_GT(test::shareDiffering(at("page2"), at("page3")), 0.05);
        EXPECT_GT(test::shareDiffering(at("page3"), at("title")), 0.3);
        EXPECT_LT(differenceAbovePrompt(at("again"), at("title")), 0.01) << "the title once more";
    }
    for (const char* page : {"title", "notice", "page1", "page2", "page3"})
        EXPECT_EQ(differenceAbovePrompt(image(std::string(page) + "1"), image(std::string(page) + "2")), 0) << page;
    EXPECT_GT(test::shareDiffering(image("scores1"), image("scores2")), 0.01) << "each demo follows its own seat";
}

TEST_F(Attract, WithTheOtherUnitPlayingTheFilmsArePassedOver) {
    run(until("G1 H2-set title screen...", 60) + "coin 2\n" + until("Lights HW:2    Solo:2", 2) + tap(2, "start") +
            until("Models used in level", 10) + until("H1-skip flics...", 120) + until("for high scores...", 1) +
            until("H1-set high scores...", 1) + until("H1-init demo level...", 1),
        {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// A unit back from a game meets its films while the other unit shows its high scores: no film is coming, so it
// goes on to its own high scores rather than wait a whole cycle for the other's films.
TEST_F(Attract, AUnitBackFromAGameDoesNotWaitForFilmsThatAreNotComing) {
    const Script play = until("G1 H2-set title screen...", 60) + "coin 2\n" + until("Lights HW:2    Solo:2", 2) +
                        tap(2, "start") + until("Models used in level", 10);
    const Script back = until("G0 H1-init demo level...", 30) + "key F12\n" + wait(0.5) + key("q") +
                        until("QUITTING GAME 1", 1) + until("H2-set title screen...", 2);
    run(play + back + until("H2-skip flics...", 8) + until("H2-set high scores...", 1), {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

}  // namespace
}  // namespace play
