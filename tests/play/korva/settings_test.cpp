// The operator's settings: the menu that /D brings up on both headsets, and the file that keeps its choices.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;

constexpr char kSettings[] = "home/c/KORVA/runfiles/lastsets.dbs";
constexpr char kScores[] = "home/c/KORVA/runfiles/hiscores.dbs";
constexpr char kDefaultNames[] = "home/c/KORVA/runfiles/defnames.dbs";

using Settings = Korva;

// The cursor starts on CONTINUE; the top button held over one of its half-second steps moves it to YES of
// HI-SCORE RESET, and the trigger chooses that. The screen then waits out its three minutes.
TEST_F(Settings, TheMenuShowsOnBothHeadsetsAndItsChoiceHoldsAtTheNextStart) {
    play("");
    const std::string saved(
        "1900    OLD\r\n1800    OLD\r\n1700    OLD\r\n1600    OLD\r\n1500    OLD\r\n1400    OLD\r\n1300    OLD\r\n"
        "1200    OLD\r\n1100    OLD\r\n1000    OLD\r\n900     OLD\r\n800     OLD\r\n700     OLD\r\n600     OLD\r\n"
        "500     OLD\r\n400     OLD\r\n300     OLD\r\n200     OLD\r\n100     OLD\r\n0       OLD\r\n");
    folder.write(kScores, saved);
    const test::Outcome outcome = play(
        "until \"In Operator Screen\" 30\nwait 0.2\nshot 1 first.png\nshot 2 second.png\npress 1 walk\n"
        "wait 0.6\nrelease 1 walk\nwait 0.1\ntap 1 fire\nwait 0.5\nshot 1 chosen.png\nwait 150\n" +
            screen("waiting") + kStartUp + "key ESC\nwait 1\n",
        {"/D"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("waiting"), testing::Not(HasSubstr("Audio Reset")));  // three minutes without a move
    EXPECT_EQ(folder.read(kSettings), "1\r\n0\r\n0\r\n");
    EXPECT_EQ(folder.read(kScores), folder.read(kDefaultNames));  // the table started again

    const pc::Image first = test::readScreenshot(folder.path("first.png"));
    EXPECT_GT(test::coloursIn(first), 2);
    EXPECT_LT(test::shareDiffering(first, test::readScreenshot(folder.path("second.png"))), 0.05);
    EXPECT_GT(test::shareDiffering(first, test::readScreenshot(folder.path("chosen.png"))), 0.001);

    folder.write(kScores, saved);
    play(kStartUp + "key ESC\nwait 1\n");
    EXPECT_EQ(folder.read(kSettings), "1\r\n0\r\n0\r\n");
    EXPECT_EQ(folder.read(kScores), folder.read(kDefaultNames));
}

// The letters of one menu word as the headset shows them: each a box of lit pixels, split where a column is dark.
struct Letter {
    int left, right, top, bottom;
};

std::vector<Letter> lettersOf(const pc::Image& image, int x, int y, int width, int height) {
    std::vector<Letter> letters;
    bool inLetter = false;
    for (int column = x; column < x + width; ++column) {
        int top = height, bottom = -1;
        for (int row = 0; row < height; ++row)
            if ((image.at(column, y + row) >> 8 & 0xFF) > 100) {
                top = std::min(top, row);
                bottom = row;
            }
        if (bottom < 0) {
            inLetter = false;
            continue;
        }
        if (!inLetter) letters.push_back({column, column, top, bottom});
        Letter& letter = letters.back();
        letter.right = column;
        letter.top = std::min(letter.top, top);
        letter.bottom = std::max(letter.bottom, bottom);
        inLetter = true;
    }
    return letters;
}

int litAcross(const pc::Image& image, const Letter& letter, int y, int row) {
    int lit = 0;
    for (int column = letter.left; column <= letter.right; ++column)
        lit += (image.at(column, y + row) >> 8 & 0xFF) > 100;
    return lit;
}

// At the menu's small size an E keeps its foot, which tells it from the F beside it, and the words' separator
// is a dash between the lines of the letters, not a stop on their foot.
TEST_F(Settings, TheMenusSmallLettersKeepTheirStrokesAndItsWordsTheirHyphen) {
    play("until \"In Operator Screen\" 30\nwait 0.2\nshot 1 menu.png\n", {"/D"});
    const pc::Image menu = test::readScreenshot(folder.path("menu.png"));
    const int centreX = (menu.width + 1) / 2, centreY = (menu.height + 1) / 2;
    const int defaultY = centreY - 100, hiScoreY = centreY - 70, rows = 16;

    const std::vector<Letter> word = lettersOf(menu, centreX - 130, defaultY, 150, rows);
    ASSERT_EQ(word.size(), 7u) << "DEFAULT";
    const Letter &d = word[0], &e = word[1], &f = word[2];
    const auto foot = [&](const Letter& letter) { return litAcross(menu, letter, defaultY, letter.bottom); };
    EXPECT_EQ(e.bottom, d.bottom);
    EXPECT_GE(foot(e), (e.right - e.left + 1) * 3 / 4) << "the E's foot";
    EXPECT_GE(foot(e), foot(f) + 3) << "the F has only its serif";

    const std::vector<Letter> hiScore = lettersOf(menu, centreX - 130, hiScoreY, 100, rows);
    ASSERT_EQ(hiScore.size(), 8u) << "HI-SCORE";
    const Letter &h = hiScore[0], &dash = hiScore[2];
    EXPECT_GT(dash.top, h.top + 2);
    EXPECT_LT(dash.bottom, h.bottom - 2);
    EXPECT_GT(dash.right - dash.left, dash.bottom - dash.top) << "wider than high";
}

// On the SV console the stick moves the cursor both ways: back from CONTINUE to DEFAULT, and on again.
TEST_F(Settings, DefaultTakesTheFactoryValuesAndContinueEndsTheMenu) {
    configure("CONSOLE_TYPE BR", "CONSOLE_TYPE SV");
    folder.write(kSettings, "1\r\n0\r\n5\r\n");
    folder.write("home/c/KORVA/runfiles/defsets.dbs", "0\r\n0\r\n3\r\n");
    const test::Outcome outcome = play(
        "until \"In Operator Screen\" 30\nwait 0.2\nstick 1 -1 0\nwait 0.6\nstick 1 0 0\nwait 0.1\n"
        "tap 1 fire\nwait 0.6\nstick 1 1 0\nwait 0.6\nstick 1 0 0\nwait 0.1\ntap 1 fire\n"
        "until \"Audio Reset\" 2\nkey ESC\nwait 1\n",
        {"/D"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(folder.read(kSettings), "0\r\n0\r\n3\r\n");
}

// One rider's stick to the right and the other's to the left: each step takes the cursor on and back, and each
// counts as a move, so the three minutes start again from the last of them.
TEST_F(Settings, SticksPushedBothWaysAtOnceStillCountAsMoves) {
    configure("CONSOLE_TYPE BR", "CONSOLE_TYPE SV");
    const test::Outcome outcome = play(
        "until \"In Operator Screen\" 30\nstick 1 1 0\nstick 2 -1 0\nwait 60\n"
        "stick 1 0 0\nstick 2 0 0\nwait 150\n" +
            screen("held") + "until \"Audio Reset\" 40\nkey ESC\nwait 1\n",
        {"/D"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("held"), testing::Not(HasSubstr("Audio Reset")));
}

// A time setting outside the menu's seven would name no stage-time file.
TEST_F(Settings, ATimeSettingOutsideTheMenusIsRefusedForTheFirst) {
    play("");
    folder.write(kSettings, "0\r\n0\r\n9\r\n");
    const test::Outcome outcome = play(kStartUp + "key ESC\nwait 1\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(folder.read(kSettings), "0\r\n0\r\n0\r\n");
}

TEST_F(Settings, AMissingSettingsFileEndsTheProgramNamingIt) {
    play("");
    std::filesystem::remove(folder.path(kSettings));
    const test::Outcome outcome = play("until \"**** \" 30\nwait 1\n" + screen("end"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(seen("end"), HasSubstr("**** Cannot open settings file (reading) runfiles\\lastsets.dbs"));
}

}  // namespace
}  // namespace korva_play
