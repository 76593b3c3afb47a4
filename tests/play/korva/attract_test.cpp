// Attract as the seats see it: the title, the hi-score table and the clips in turn, the words that ask for a coin
// and then for the start, and the headsets going dark after three minutes and waking when a head moves.
#include <array>

#include "korva_fixture.h"
#include "pc/format.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;
using Attract = Korva;

enum class Showing { Title, Table, Clip, Demo, Dark };

// By what fills the picture: the stone behind the table, the gold logo, or the iron crest of the title spinning
// on black, or else the clip, which is seldom black.
Showing showingIn(const pc::Image& image) {
    int gold = 0, iron = 0, stone = 0, dark = 0, lit = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int r = image.at(x, y) >> 16 & 0xFF, g = image.at(x, y) >> 8 & 0xFF, b = image.at(x, y) & 0xFF;
            gold += y < 90 && r > 150 && g > 90 && b < 90;
            stone += std::abs(r - g) < 14 && std::abs(g - b) < 20 && r > 35 && r < 150;
            iron += b > r + 4 && std::abs(r - g) < 10 && r > 25 && r < 200;  // bluish grey
            dark += r + g + b < 30;
            lit += r + g + b > 60;
        }
    if (stone > 10000) return Showing::Table;
    // The title's solid fills less than a sixth of the picture, and its iron wheel shows at every angle.
    const bool onBlack = dark > image.width * image.height * 5 / 6;
    if (gold > 1000 || (onBlack && iron > 600)) return Showing::Title;
    return lit > 500 ? Showing::Clip : Showing::Dark;
}

std::string shots(int count, double every, const std::string& stem) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += pc::format("wait %.1f\nshot 1 \"%s%02d_1.png\"\nshot 2 \"%s%02d_2.png\"\n", every, stem, i, stem, i);
    return script;
}

// The shots with the operator's screen beside each: the attract ride tells its stages there.
std::string shotsAndScreens(int count, double every, const std::string& stem) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += shots(1, every, pc::format("%s%02d", stem, i)) + screen(pc::format("%s%02d", stem, i));
    return script;
}

// What seat 1 or 2 showed at shot i of shotsAndScreens: the ride by its line, the rest by the picture.
Showing showingAt(const Korva& test, const std::string& stem, int i, int seat = 1) {
    const std::string name = pc::format("%s%02d", stem, i);
    if (test.seen(name).find("Tracks :- ") != std::string::npos) return Showing::Demo;
    return showingIn(test::readScreenshot(test.folder.path(pc::format("%s00_%d.png", name, seat))));
}

TEST_F(Attract, BothSeatsShowTheTitleTheTableTheTitleAClipAndTheRideInTurn) {
    constexpr int kShots = 60;  // five minutes, three rounds of the cycle
    const test::Outcome outcome = play(kStartUp + shotsAndScreens(kShots, 5, "cycle"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<Showing> seen;
    for (int i = 0; i < kShots; ++i) {
        const Showing first = showingAt(*this, "cycle", i, 1), second = showingAt(*this, "cycle", i, 2);
        EXPECT_EQ(first, second) << "shot " << i;  // the two seats keep in step
        if (seen.empty() || seen.back() != first) seen.push_back(first);
    }
    // The ride ends the cycle, and the title follows it.
    const std::vector<Showing> cycle = {Showing::Title, Showing::Table, Showing::Title, Showing::Clip, Showing::Demo};
    ASSERT_GE(seen.size(), 3 * cycle.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[i % cycle.size()]) << "showing " << i;
}

// The words below the picture, gathered over a few frames since they flash.
struct Words {
    int firstLine = 0;   // INSERT CREDIT, or PRESS BUTTON
    int secondLine = 0;  // TO START
};

Words wordsIn(const std::vector<pc::Image>& images) {
    Words words;
    for (const pc::Image& image : images)
        for (int x = 0; x < image.width; ++x) {
            for (int y = 195; y < 220; ++y) words.firstLine += (image.at(x, y) & 0xFF) > 120;
            for (int y = 224; y < 231; ++y) words.secondLine += (image.at(x, y) & 0xFF) > 120;
        }
    return words;
}

std::vector<pc::Image> readShots(const Korva& test, const std::string& stem, int count) {
    std::vector<pc::Image> images;
    for (int i = 0; i < count; ++i)
        images.push_back(test::readScreenshot(test.folder.path(pc::format("%s%02d_1.png", stem, i))));
    return images;
}

TEST_F(Attract, ACoinTurnsInsertCreditIntoPressButtonToStart) {
    const test::Outcome outcome = play(kStartUp + "wait 4\n" + shots(6, 0.1, "before") + "coin 1\nwait 5\n" +
                                       shots(6, 0.1, "after") + screen("after"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Words before = wordsIn(readShots(*this, "before", 6)), after = wordsIn(readShots(*this, "after", 6));
    EXPECT_GT(before.firstLine, 100);
    EXPECT_EQ(before.secondLine, 0);
    EXPECT_GT(after.firstLine, 100);
    EXPECT_GT(after.secondLine, 100);
    EXPECT_THAT(seen("after"), HasSubstr("ATTRACT_MODE"));  // a coin alone starts nothing
}

// A start on the first seat in the middle of the table: the second seat leaves its table too and begins again with
// the title, on its own, as the first seat waits for a partner.
TEST_F(Attract, AStartOnOneSeatBeginsTheOtherSeatsAttractAgain) {
    const test::Outcome outcome = play(kStartUp + "wait 17\ncoin 1\nwait 1.5\n" + shots(1, 0, "before") +
                                       "tap 1 start\nwait 1\n" + shots(1, 0, "after") + screen("after"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(showingIn(test::readScreenshot(folder.path("before00_2.png"))), Showing::Table);
    EXPECT_EQ(showingIn(test::readScreenshot(folder.path("after00_2.png"))), Showing::Title);
    EXPECT_THAT(seen("after"), HasSubstr("WAITING_GAME"));
}

TEST_F(Attract, TheHeadsetsGoDarkAfterThreeMinutesAndAHeadMoveWakesItsOwn) {
    const test::Outcome outcome =
        play(kStartUp + "wait 175\n" + screen("lit") + "wait 10\n" + screen("dark") +
             "head 1 0 120 1460 0 0 0\nwait 1\n" + screen("small") + "head 1 0 240 1400 0 0 0\nwait 0.05\n" +
             screen("struck") + "wait 2\n" + screen("awake") + shots(1, 0.1, "awake"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("lit"), HasSubstr("BL:150"));
    EXPECT_THAT(seen("lit"), Not(HasSubstr("Saving scores")));
    EXPECT_THAT(seen("dark"), Not(HasSubstr("BL:150")));  // both seats at 0
    EXPECT_THAT(seen("dark"), HasSubstr("BL:0 "));
    EXPECT_THAT(seen("dark"), HasSubstr("Saving scores"));
    EXPECT_THAT(seen("small"), Not(HasSubstr("BL:1")));  // 60 mm is not enough
    EXPECT_THAT(seen("struck"), HasSubstr("BL:255"));
    EXPECT_THAT(seen("awake"), HasSubstr("BL:150"));
    EXPECT_THAT(seen("awake"), HasSubstr("BL:0 "));  // the other seat sleeps on
    EXPECT_EQ(folder.read("home/c/KORVA/runfiles/hiscores.dbs").substr(0, 13), "40000   KRV\r\n");
}

// A clip that can't be played is named; attract goes back to the title, and the next pass plays the next clip.
TEST_F(Attract, AClipThatCantBePlayedIsNamedAndPassedOver) {
    // A header that says 4000 pixels across, wider than the boards draw.
    std::string wide(128, '\0');
    wide[4] = '\x12', wide[5] = '\xAF', wide[6] = 1, wide[8] = '\xA0', wide[9] = 0x0F, wide[10] = 100;
    const struct {
        const char* bytes;  // of the listed clip, or none
        std::size_t size;
        const char* complaint;
    } kCases[] = {{nullptr, 0, "Could not open FLIC file flics\\broken.flc"},
                  {"not a film", 10, "File is not FLIC format flics\\broken.flc"},
                  {wide.data(), wide.size(), "FLIC picture is too big for the boards flics\\broken.flc"}};
    for (const auto& test : kCases) {
        play("");
        folder.write("home/c/KORVA/runfiles/flics.dbs",
                     "flics\\broken.flc flics\\keep.cue\r\nflics\\keep.flc flics\\keep.cue\r\n");
        if (test.bytes) folder.write("home/c/KORVA/flics/broken.flc", std::string_view(test.bytes, test.size));
        const test::Outcome outcome = play(kStartUp + "wait 70\n" + screen("passed") + shots(40, 2, "next"));
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(seen("passed"), HasSubstr(test.complaint));
        bool clip = false;
        for (const pc::Image& image : readShots(*this, "next", 40)) clip |= showingIn(image) == Showing::Clip;
        EXPECT_TRUE(clip) << test.complaint;
    }
}

}  // namespace
}  // namespace korva_play

namespace korva_play {
namespace {

// The clip list and its cue files as an operator might leave them.
TEST_F(Attract, TheClipListIsReadWithItsCuesAndItsFaultsAreNamed) {
    const std::string many = [] {
        std::string cues;
        for (int i = 0; i < 31; ++i) cues += std::to_string(i * 10 + 1) + " 53 the wings\r\n";
        return cues;
    }();
    const struct {
        const char* list;
        std::string cues;  // of flics\many.cue
        int status;
        const char* seen;
    } kCases[] = {
        {"REM none today\r\n", "", 0, "ATTRACT_MODE"},
        {"flics\\keep.flc\r\n", "", 1, "**** Cannot find flic sound file for flics\\keep.flc"},
        {"flics\\keep.flc flics\\lost.cue\r\n", "", 1, "**** Cannot open file flics\\lost.cue"},
        {"flics\\keep.flc flics\\many.cue\r\n", many, 0, "Maximum sound for flic exceeded in flics\\many.cue"},
        {"a flics\\keep.cue b flics\\keep.cue c flics\\keep.cue d flics\\keep.cue e flics\\keep.cue\r\n"
         "f flics\\keep.cue\r\n",
         "", 1, "**** Trying to list too many flics"},
        {"flics\\a_name_of_forty_characters_is_too_long.flc flics\\keep.cue\r\n", "", 1,
         "**** Flic file name too long : flics\\a_name_of_forty_characters_is_too_long.flc"},
    };
    for (const auto& test : kCases) {
        play("");
        folder.write("home/c/KORVA/runfiles/flics.dbs", test.list);
        folder.write("home/c/KORVA/flics/many.cue", test.cues);
        const test::Outcome outcome = play("until \"" + std::string(test.seen) + "\" 30\nwait 1\n");
        EXPECT_EQ(outcome.status, test.status) << test.list << outcome.errors;
        EXPECT_THAT(outcome.errors, Not(HasSubstr("did not appear"))) << test.list;
    }
}

// A list of nothing but remarks turns the clips off: the title follows the title without one.
TEST_F(Attract, WithNoClipsListedAttractGoesOnWithoutThem) {
    play("");
    folder.write("home/c/KORVA/runfiles/flics.dbs", "REM none today\r\n");
    constexpr int kShots = 80;
    const test::Outcome outcome = play(kStartUp + shotsAndScreens(kShots, 2, "none"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    bool rode = false;
    for (int i = 0; i < kShots; ++i) {
        EXPECT_NE(showingAt(*this, "none", i), Showing::Clip) << "shot " << i;
        rode |= showingAt(*this, "none", i) == Showing::Demo;
    }
    EXPECT_TRUE(rode);  // the ride still comes
}

// The yellow letters of the credits over the table's stone.
bool creditsIn(const pc::Image& image) {
    int yellow = 0;
    for (const std::uint32_t pixel : image.pixels)
        yellow += (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) < 80;
    return yellow > 50;
}

TEST_F(Attract, TheSixthShowingOfTheTableBeginsWithTheCredits) {
    constexpr int kShots = 300;  // ten minutes: a cycle with the ride lasts some 95 seconds
    const test::Outcome outcome = play(kStartUp + shotsAndScreens(kShots, 2, "roll"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    int showings = 0;
    Showing before = Showing::Dark;
    std::vector<int> rolledIn;  // the showings of the table in which the credits rolled
    for (int i = 0; i < kShots; ++i) {
        const pc::Image image = test::readScreenshot(folder.path(pc::format("roll%02d00_1.png", i)));
        const Showing now = showingAt(*this, "roll", i);
        if (now == Showing::Table && before != Showing::Table) ++showings;
        if (now == Showing::Table && creditsIn(image) && (rolledIn.empty() || rolledIn.back() != showings))
            rolledIn.push_back(showings);
        before = now;
    }
    ASSERT_GE(showings, 6);
    EXPECT_EQ(rolledIn, std::vector<int>{6});
}

// The clip's cues sound on both seats' cards while it plays, and the title's bell is the only other sound.
TEST_F(Attract, AClipIsHeardOnBothSeatsAsItPlays) {
    constexpr int kSeconds = 80;
    std::string script = kStartUp + "record 1 \"first.wav\"\nrecord 2 \"second.wav\"\n";
    for (int i = 0; i < kSeconds; ++i) script += pc::format("wait 1\nshot 1 \"heard%02d_1.png\"\n", i);
    const test::Outcome outcome = play(script);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const test::Recording first(folder.path("first.wav")), second(folder.path("second.wav"));
    int clipSeconds = 0;
    for (int i = 0; i < kSeconds; ++i) {
        if (showingIn(test::readScreenshot(folder.path(pc::format("heard%02d_1.png", i)))) != Showing::Clip) continue;
        ++clipSeconds;
        EXPECT_GT(first.loudness(i, i + 1), 0.002) << i;
        EXPECT_GT(second.loudness(i, i + 1), 0.002) << i;
    }
    EXPECT_GE(clipSeconds, 4);
}

}  // namespace
}  // namespace korva_play
