// A ride whose score beats the table's last row: the rider's initials on the turning ring, and the table on the disk.
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "korva_fixture.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr char kScores[] = "home/c/KORVA/runfiles/hiscores.dbs";

// A table that any ride beats: 1900 down to 0.
std::string lowTable() {
    std::string text;
    for (int row = 0; row < 20; ++row) text += std::to_string(1900 - 100 * row) + "    OLD\r\n";
    return text;
}

// Rides for a quarter of a minute, ends the ride and waits for the ring.
const std::string kRideToTheRing = std::string("until \"Game Mode : ATTRACT_MODE\" 30\ncoin 1\nwait 1\ntap 1 start\n") +
                                   kDeclineTheTutorial + "press 1 walk\nwait 15\nrelease 1 walk\n" +
                                   "key F8\nuntil \"Game Mode : CHECK_HI\" 60\nwait 1\n";

// The ring turns one symbol for a short roll of the hand; the trigger takes it once the letter before has landed.
std::string turn(int symbols) {
    std::string script;
    const int roll = symbols > 0 ? 60 : -60;
    for (int i = 0; i < std::abs(symbols); ++i)
        script +=
            "hand 1 60 270 1000 0 0 " + std::to_string(roll) + "\nwait 0.05\nhand 1 60 270 1000 0 0 0\nwait 0.4\n";
    return script;
}
const std::string kTake = "tap 1 fire\nwait 0.6\n";

// The row of these initials holds a score, below every higher one and above every lower one.
bool inItsPlace(const std::string& table, const std::string& initials) {
    std::istringstream rows(table);
    std::vector<std::pair<int, std::string>> read;
    int score = 0;
    std::string name;
    while (rows >> score >> name) read.emplace_back(score, name);
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i].second != initials) continue;
        const bool belowHigher = i == 0 || read[i - 1].first > read[i].first;
        const bool aboveLower = i + 1 == read.size() || read[i + 1].first <= read[i].first;
        return read[i].first > 0 && belowHigher && aboveLower;
    }
    return false;
}

struct HiScores : Korva {
    void SetUp() override {
        play("");
        folder.write(kScores, lowTable());
    }
};

TEST_F(HiScores, TheRingTakesThreeInitialsThatLandInTheTableAndOutliveARestart) {
    const std::string initials = turn(1) + kTake + turn(-1) + kTake + turn(2) + kTake + "shot 1 initials.png\n";
    const test::Outcome outcome = play(kRideToTheRing + "shot 1 ring.png\n" + initials + turn(-3) + kTake +
                                       "until \"Game Mode : ATTRACT_MODE\" 2\nkey ESC\nwait 1\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const std::string table = folder.read(kScores);
    EXPECT_TRUE(inItsPlace(table, "BAC")) << table;
    EXPECT_THAT(table, testing::Not(HasSubstr("0       OLD")));  // the last row gave way

    const pc::Image ring = test::readScreenshot(folder.path("ring.png"));
    EXPECT_GE(test::coloursIn(ring), 4);  // the red behind, the white and yellow letters and their shadows
    EXPECT_GT(test::shareDiffering(ring, test::readScreenshot(folder.path("initials.png"))), 0.01);

    play(kStartUp + "key ESC\nwait 1\n");
    EXPECT_EQ(folder.read(kScores), table);
}

// Three letters, a fourth that takes the third's place, and a delete that empties the third again.
TEST_F(HiScores, AFourthLetterReplacesTheThirdAndADeleteTakesOnlyThat) {
    const std::string entry = kTake + kTake + kTake + turn(1) + kTake + turn(-3) + kTake + turn(1) + kTake;
    play(kRideToTheRing + entry + "until \"Game Mode : ATTRACT_MODE\" 2\nkey ESC\nwait 1\n");
    EXPECT_THAT(folder.read(kScores), ContainsRegex("\r\n[1-9][0-9]* +AA\\\\\r\n"));
}

TEST_F(HiScores, ARiderWhoEntersNothingIsKeptWithBlankInitials) {
    play(kRideToTheRing + "until \"Game Mode : ATTRACT_MODE\" 32\nkey ESC\nwait 1\n");
    EXPECT_THAT(folder.read(kScores), ContainsRegex("\r\n[1-9][0-9]* +\\\\\\\\\\\\\r\n"));
}

// Both seats ride one world to equal scores and reach the ring together, with room for one of them: the seat that
// finishes second no longer beats any row, and the table is left as the first left it.
TEST_F(HiScores, OfTwoRidersWhoQualifyForTheLastRowTogetherOnlyTheFirstToFinishGoesIn) {
    std::string table;
    for (int row = 0; row < 19; ++row) table += "99999   TOP\r\n";
    folder.write(kScores, table + "0       TOP\r\n");
    const std::string bothStart =
        "until \"Game Mode : ATTRACT_MODE\" 30\ncoin 1\ncoin 2\nwait 1\ntap 1 start\ntap 2 start\n";
    const test::Outcome outcome = play(bothStart + kBothDeclineTheTutorial +
                                       "press 1 walk\npress 2 walk\nuntil \"Game Mode : CHECK_HI\" 200\nwait 40\n" +
                                       screen("after") + "key ESC\nwait 1\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("after"), testing::Not(HasSubstr("CHECK_HI")));
    EXPECT_THAT(folder.read(kScores), ContainsRegex("^(99999   TOP\r\n){19}[1-9][0-9]* +\\\\\\\\\\\\\r\n$"));
}

TEST_F(HiScores, TheTableIsSavedOnceBothHeadsetsHaveGoneDark) {
    std::string table = lowTable();
    table.replace(table.find("1900    OLD"), 11, "1900 OLD");  // a save writes it in columns again
    folder.write(kScores, table);
    const test::Outcome outcome = play(kStartUp + "wait 185\n" + screen("dark") + "off\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("dark"), HasSubstr("Saving scores"));
    std::string columns;
    for (int row = 0; row < 20; ++row) {
        const std::string score = std::to_string(1900 - 100 * row);
        columns += score + std::string(8 - score.size(), ' ') + "OLD\r\n";
    }
    EXPECT_EQ(folder.read(kScores), columns);
}

// Initials are glyph numbers: a word too short, or a character with no glyph, would show anything.
TEST_F(HiScores, ATableLineWithoutThreeInitialsEndsTheProgramNamingTheFile) {
    for (const char* line : {"500 AB", "500 A!C", "500 a]c", "500"}) {
        std::string table = lowTable();
        table.replace(table.find("1000    OLD"), 11, line);
        folder.write(kScores, table);
        const test::Outcome outcome = play("until \"**** \" 30\nwait 1\n" + screen("end"));
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(seen("end"), HasSubstr("**** Error in file runfiles\\hiscores.dbs")) << line;
    }
}

}  // namespace
}  // namespace korva_play
