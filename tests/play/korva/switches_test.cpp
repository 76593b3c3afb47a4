// What each of the run line's switches does to the game, and what an exit leaves of the hi-score table.
#include <array>
#include <cstdint>

#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using Switches = Korva;

constexpr char kScores[] = "home/c/KORVA/runfiles/hiscores.dbs";

const std::string kPlayStarts = kStartUp + "coin 1\nwait 1\ntap 1 start\n" + kDeclineTheTutorial;

// The blue of the statistics panel.
double blueShare(const pc::Image& image) {
    std::size_t blue = 0;
    for (const std::uint32_t pixel : image.pixels)
        blue += pc::blueOf(pixel) > 80 && pc::redOf(pixel) < 40 && pc::greenOf(pixel) < 40;
    return double(blue) / double(image.pixels.size());
}

TEST_F(Switches, FlicsOffLeavesTheClipListUnread) {
    for (const char* argument : {"/F+", "/F-"}) {
        const test::Outcome outcome = play("until \"Loading flic names\" 20\n", {argument});
        EXPECT_EQ(outcome.status != 0, std::string_view(argument) == "/F-") << argument << outcome.errors;
    }
}

TEST_F(Switches, StatisticsOffKeepsThePanelShut) {
    for (const char* argument : {"/F+", "/S-"}) {
        play(kStartUp + "wait 1\nkey s\nwait 0.5\nshot 1 panel.png\n", {argument});
        const double blue = blueShare(test::readScreenshot(folder.path("panel.png")));
        if (std::string_view(argument) == "/S-") {
            EXPECT_LT(blue, 0.1);
        } else {
            EXPECT_GT(blue, 0.2);
        }
    }
}

// The operator's keys stand in for the rider: `a` raises the stage that play starts on.
TEST_F(Switches, KeyboardModeLetsTheOperatorsKeysActForTheRider) {
    for (const bool keyboard : {false, true}) {
        play(kStartUp + "key a\nwait 0.2\n" + screen("keys"),
             keyboard ? std::vector<std::string>{"/K"} : std::vector<std::string>{});
        EXPECT_EQ(seen("keys").find("Start Level : 1") != std::string::npos, keyboard);
    }
}

// The clock stands still: a rider who never rides on is still in play when the time would long be up.
TEST_F(Switches, FreeTimeHoldsTheClock) {
    for (const bool free : {false, true}) {
        play(kPlayStarts + "fault no-scene\nwait 60\n" + screen("later"),
             free ? std::vector<std::string>{"/FT"} : std::vector<std::string>{});
        EXPECT_EQ(seen("later").find("Game Mode : PLAY_GAME") != std::string::npos, free);
    }
}

// The stick of an SV console at rest: the cart rides on only with every stick read as forward.
TEST_F(Switches, JoystickForwardRidesWithTheStickAtRest) {
    configure("CONSOLE_TYPE BR", "CONSOLE_TYPE SV");
    const std::string declined =  // by the stick pushed right
        "until \"Game Mode : TUTORIAL?\" 40\nstick 1 1 0\nwait 0.5\nstick 1 0 0\nuntil \"Game Mode : PLAY_GAME\" 5\n";
    std::array<double, 2> moved{};
    for (const bool forward : {false, true}) {
        const test::Outcome outcome = play(
            kStartUp + "coin 1\nwait 1\ntap 1 start\n" + declined + "wait 2\nshot 1 one.png\nwait 3\nshot 1 two.png\n",
            forward ? std::vector<std::string>{"/J"} : std::vector<std::string>{});
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        moved[forward] = test::shareDiffering(test::readScreenshot(folder.path("one.png")),
                                              test::readScreenshot(folder.path("two.png")));
    }
    EXPECT_LT(moved[0], 0.1);
    EXPECT_GT(moved[1], 0.3);
}

// A table written as no save writes it: a save sets it in columns again.
TEST_F(Switches, OnlyATableThatWasLoadedIsSavedAtTheExit) {
    play("");
    std::string table;
    for (int row = 0; row < 20; ++row) table += std::to_string(1900 - 100 * row) + " OLD\r\n";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string script;
        bool saved;
    };
    const Case cases[] = {
        {"a bad switch, before anything is loaded", {"/X"}, "wait 5\n", false},
        {"a break at the start-up screen", {}, "until \"Opening NET\" 30\nkey ESC\nwait 1\n", false},
        {"a break once the games run", {}, kStartUp + "key ESC\nwait 1\n", true},
    };
    for (const Case& c : cases) {
        folder.write(kScores, table);
        play(c.script, c.arguments);
        EXPECT_EQ(folder.read(kScores) != table, c.saved) << c.what;
        EXPECT_THAT(folder.read(kScores), HasSubstr("OLD")) << c.what;
    }
}

}  // namespace
}  // namespace korva_play
