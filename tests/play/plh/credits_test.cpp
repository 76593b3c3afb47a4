// A coin, the two start buttons and the game they open, as the headsets and the operator's screen show them.
#include <algorithm>
#include <vector>

#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using testing::HasSubstr;
using testing::Not;

using Credits = Plh;

// The orange letters of the credit prompt, in the band where it is drawn.
int promptPixels(const pc::Image& image) {
    int count = 0;
    for (int y = 204; y < 224; ++y)
        for (int x = 80; x < 270; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (pc::redOf(pixel) > 180 && pc::greenOf(pixel) > 80 && pc::blueOf(pixel) < 90) ++count;
        }
    return count;
}

// The gold frame of an instruction page, along the right of its top edge, where the start room's title has the sky.
int pageFramePixels(const pc::Image& image) {
    int count = 0;
    for (int y = 26; y <= 27; ++y)
        for (int x = 250; x < 300; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (pc::redOf(pixel) > 180 && pc::greenOf(pixel) > 120 && pc::greenOf(pixel) < 220 &&
                pc::blueOf(pixel) < 120)
                ++count;
        }
    return count;
}

TEST_F(Credits, ACoinBlinksPressStartAndFlashesTheSoloLight) {
    // Four shots a quarter of the blink's second apart, so that wherever the blink stands when the coin comes in, one
    // falls well inside each half.
    Script shots;
    for (const char* name : {"a", "b", "c", "d"}) shots += shot(1, name) + wait(0.25);
    run(kAttractShown + "coin 1\n" + until("Lights HW:1    Solo:2    Link:0", 2) + shots + screen("coined"),
        {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<int> lit;
    for (const char* name : {"a", "b", "c", "d"})
        lit.push_back(promptPixels(test::readScreenshot(folder.path(std::string(name) + ".png"))));
    EXPECT_GT(std::ranges::max(lit), 100) << "PRESS START is shown half the time";
    EXPECT_EQ(std::ranges::min(lit), 0) << "and hidden the other half";
    EXPECT_THAT(text("coined"), Not(HasSubstr("Lights HW:2")));  // nothing for the other seat
}

TEST_F(Credits, TheStartButtonTakesTheCreditAndOpensTheStartRoom) {
    const Script start = kAttractShown + "coin 1\n" + until("Solo:2", 2) + tap(1, "start") +
                         until("Lights HW:1    Solo:1    Link:0", 1) + until("Initialising Game 0", 1) +
                         until("Initialising Level (Game 0, Level 0)", 2) + until("Models used in level", 10);
    const Script quit = "key F12\n" + wait(0.5) + key("TAB") + until("KEYGAME = 0", 1) + key("q") +
                        until("QUITTING GAME 0", 2) + until("Lights HW:1    Solo:0    Link:0", 1) +
                        until("New intro game running, HW:1", 2) + wait(2) + screen("after");
    run(start + quit, {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(text("after"), Not(HasSubstr("Solo:2"))) << "the credit was spent";
}

TEST_F(Credits, ALinkPressWithNobodyElseWaitingDoesNothing) {
    run(kAttractShown + "coin 1\n" + until("Solo:2", 2) + tap(1, "link") + wait(1) + screen("alone"), {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(text("alone"), Not(HasSubstr("NetWorkGame starting")));
    EXPECT_THAT(text("alone"), Not(HasSubstr("Link:2")));
}

TEST_F(Credits, ASecondSeatWaitingLightsLinkAndItsButtonStartsOneGameForBoth) {
    const Script waiting = kAttractShown + "coin 1\ncoin 2\n" + until("Lights HW:2    Solo:2    Link:2", 2) +
                           until("Lights HW:1    Solo:2    Link:2", 1);
    const Script start = tap(2, "link") + until("Lights HW:1    Solo:0    Link:1", 1) +
                         until("Lights HW:2    Solo:0    Link:1", 1) +
                         until("NetWorkGame starting : PlayerIn[] = 1 1 0 0    Players = 2", 1) +
                         until("Initialising Level (Game 0, Level 0)", 2) + until("Models used in level", 10) +
                         wait(2) + screen("playing");
    run(waiting + start, {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(text("playing"), HasSubstr("Players: 1100"));
    EXPECT_THAT(text("playing"), Not(HasSubstr("Game Mode: ATTRACT"))) << "neither unit is left in attract";
    EXPECT_THAT(text("playing"), Not(HasSubstr("Initialising Game 1")));
}

TEST_F(Credits, AStartDuringAnInstructionPageTakesThePageOffThatUnitOnly) {
    run(until("G0 H1-end demo level...", 120) + wait(3) + "coin 1\n" + until("Solo:2", 2) + shot(1, "before") +
            tap(1, "start") + until("Models used in level", 10) + wait(1) + shot(1, "playing") + shot(2, "other"),
        {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto image = [&](const char* name) { return test::readScreenshot(folder.path(std::string(name) + ".png")); };
    EXPECT_GT(pageFramePixels(image("before")), 60);
    EXPECT_EQ(pageFramePixels(image("playing")), 0);
    EXPECT_GT(pageFramePixels(image("other")), 60);
}

}  // namespace
}  // namespace play
