// Whole games, from the coin to the hi-score table.
#include <algorithm>
#include <functional>

#include "vk7_fixture.h"

namespace steps {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;

constexpr int kEgg = 1000;
constexpr int kHit = 25;
constexpr double kShortGame = 91, kBanner = 9.5;

struct Game : Vk7 {
    // The computer player goes where the dice send him, and may knock a script off its course. The dice fall
    // differently after any delay, so this tries one delay after another, and returns the first lucky one.
    Script playUntilScoring(const std::string& initials, int score, const std::function<Script(Script delay)>& script) {
        constexpr int kTakes = 20;
        for (int take = 0; take < kTakes && !HasFailure(); ++take) {
            const Script delay = wait(0.1 * take);
            playOnNewPod(kStopDrawing + script(delay));
            if (hiScoreOf(initials) >= score) return delay;
        }
        ADD_FAILURE() << initials << " never scored " << score;
        return {};
    }

    // The same, with the operator ending the game early to save time. Returns the opening.
    Script rehearseRaid(int seat, const std::function<Script(Script delay)>& opening) {
        const Script ending =
            "key F" + std::to_string(seat) + "\nkey F8\n" + wait(1 + kBanner) + enterInitials(seat, "TRY");
        return opening(playUntilScoring("TRY", kEgg, [&](Script delay) { return opening(delay) + ending; }));
    }
};

Script raid(Walker walker) {
    const Script outward = walker.fetchEgg();
    return outward + walker.deliverEgg();
}

// There is no hi-score without a shot.
Script raidAlone(int seat) { return tap(seat, "fire") + raid(Walker(seat, kStartPlaces[seat == 1 ? 0 : 2])); }

Script fireAllRound(int seat, int degreesEachStep) {
    Script script = "press " + std::to_string(seat) + " fire\n";
    for (int step = 0; step < 150; ++step) script += look(seat, step * degreesEachStep % 360 - 180, -8) + wait(0.4);
    return script + "release " + std::to_string(seat) + " fire\n";
}

Script throughTheBanner(const Script& play) { return together(play, wait(kShortGame + kBanner)); }

TEST_F(Game, ABeginnerFollowsTheLessonAndHisScoreIsKeptUntilTheOperatorClearsIt) {
    playUntilScoring("ANN", kEgg, [](Script delay) {
        return startUp({KeepHiScores}) + delay + payAndStart(2) + standReady(2) + chooseCharacter(2, Blaize) +
               watchFlourish() + chooseBeginner(2) + record(2, "ears") + followLesson(2) + awaitGame(1, 15) +
               skipIntro(2) + throughTheBanner(raidAlone(2)) + enterInitials(2, "ANN") + quit();
    });
    expectHeard("ears", {"welcome", "found1", "found2", "goodshot", "gotegg", "scores", "ready", "tenleft", "gameover"},
                {"help", "missed"});
    EXPECT_THAT(printed, HasSubstr("Games played = 1 "));
    EXPECT_THAT(folder.read("home/c/temp/expexit.bat"), HasSubstr("set qrcexp=VK7"));
    EXPECT_THAT(folder.read("home/c/stats/stats.dat"), HasSubstr("CRED"));
    EXPECT_EQ(hiScoreOf("POD"), 0);  // pushed off the table's foot

    // Another game's entry is merged with what was read, so the file shows what the program believes.
    const int score = hiScoreOf("ANN");
    restart(kStopDrawing + startUp() + startAdvancedGameForTwo() + raidAlone(1) + "key F8\n" + wait(1 + kBanner) +
            enterInitials(1, "BEN"));
    EXPECT_GE(hiScoreOf("BEN"), kEgg);
    EXPECT_EQ(hiScoreOf("ANN"), score);

    restart(startUp({ClearHiScores}));
    EXPECT_EQ(hiScoreOf("ANN"), 0);
    EXPECT_EQ(hiScoreOf("POD"), 500);
}

TEST_F(Game, AnAdvancedPlayerBringsAnEggHomeAndShootsTheComputer) {
    constexpr int kFootsteps = 22;  // at least
    const Script opening = rehearseRaid(2, [](Script delay) {
        return startUp({Seconds60}) + delay + startAdvancedGame(2) + record(2, "ears") + raidAlone(2);
    });
    playUntilScoring("CAT", kEgg + kFootsteps + kHit, [&](Script delay) {
        return opening + together(delay + fireAllRound(2, 13), wait(kShortGame + kBanner - 15)) +
               enterInitials(2, "CAT");
    });
    expectHeard("ears", {"shot", "open", "stepl", "thunder", "tenleft", "gameover"});
    const test::Recording ears(folder.path("ears.wav"));
    EXPECT_GT(ears.loudness(30, 40), 0.02);
    EXPECT_LT(ears.peak(), 0.85);  // longer and busier games than this one peak about 1.5 dB higher
}

TEST_F(Game, TwoSeatsRaidEachOtherAndBothEnterTheirInitials) {
    constexpr Place kInTheOpen{-2000, -6000};
    Walker first(1, kStartPlaces[0]), second(2, kStartPlaces[1]);
    Script play = second.walkTo(kInTheOpen);
    play += first.shootAt(kInTheOpen) + second.reelFrom(kStartPlaces[0]);
    play += together(raid(first), raid(second) + tap(2, "fire")) + wait(3) + shot(1, "first") + shot(2, "second") +
            kStopDrawing;

    playOnNewPod(kStopDrawing + startUp({Seconds60}) + startAdvancedGameForTwo() + kDraw + record(1, "first") +
                 record(2, "second") + throughTheBanner(play) +
                 together(enterInitials(1, "DAN"), enterInitials(2, "EVE")) + quit());

    EXPECT_THAT(hiScoreOf("DAN"), AllOf(Ge(kEgg + kHit + 25), Lt(kEgg + kHit + 40)));  // and a point a step
    EXPECT_THAT(hiScoreOf("EVE"), AllOf(Ge(kEgg + 20), Lt(kEgg + 40)));
    expectHeard("first", {"place1", "rivalegg"}, {"place2", "hit"});
    expectHeard("second", {"place2", "hit"}, {"place1"});
    EXPECT_GT(change("first", "second"), 0.5);
    EXPECT_THAT(printed, AllOf(HasSubstr("Initialising 2-Player game"), HasSubstr("Games played = 1 ")));
}

// The tunnel's walls are of teal light, which nothing in the arena or the sky shows.
double tealShare(const pc::Image& picture) {
    const auto teal = [](std::uint32_t pixel) {
        const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
        return red < 100 && green > 150 && blue > 150;
    };
    return static_cast<double>(std::ranges::count_if(picture.pixels, teal)) / picture.pixels.size();
}

TEST_F(Game, InASharedGameTheSecondSeatHearsAndSeesItsOwnFall) {
    constexpr Place kPit{-12000, -12000};
    constexpr int kShots = 24;
    Script shots;
    for (int i = 0; i < kShots; ++i)
        shots += wait(0.2) + shot(1, "first" + std::to_string(i)) + shot(2, "second" + std::to_string(i));
    playOnNewPod(kStopDrawing + startUp() + startAdvancedGameForTwo() + record(1, "first") + record(2, "second") +
                 kDraw + together(Walker(2, kStartPlaces[1]).walkTo(kPit), shots) + wait(3));

    expectHeard("second", {"falling"});
    expectHeard("first", {}, {"falling", "fall"});
    double first = 0, second = 0;
    for (int i = 0; i < kShots; ++i) {
        first = std::max(first, tealShare(picture("first" + std::to_string(i))));
        second = std::max(second, tealShare(picture("second" + std::to_string(i))));
    }
    EXPECT_LT(first, 0.05) << second;
    EXPECT_GT(second, 0.08) << first;
}

TEST_F(Game, EachSeatPlaysAGameOfItsOwn) {
    const Script first = rehearseRaid(1, [](Script delay) {
        return startUp({Seconds60}) + delay + startAdvancedGame(1) + record(1, "first") + raidAlone(1);
    });
    const Script both = rehearseRaid(
        2, [&](Script delay) { return first + delay + startAdvancedGame(2) + record(2, "second") + raidAlone(2); });

    // The first seat's game is about 55 s old, and the second's 17.
    playOnNewPod(kStopDrawing + both + wait(55) + enterInitials(1, "FAY") + wait(28) + enterInitials(2, "GUS") +
                 quit());
    EXPECT_GE(hiScoreOf("FAY"), kEgg);
    EXPECT_GE(hiScoreOf("GUS"), kEgg);
    expectHeard("first", {"tenleft", "gameover"});
    expectHeard("second", {"tenleft", "gameover"});
    EXPECT_THAT(printed, HasSubstr("Games played = 2 "));
}

TEST_F(Game, WithNobodyAtTheControlsItRunsToItsEndAndTakesTheNextCoin) {
    const Script nextCoin = "coin 1\n" + until("SINGLE_PLAY for CTRL_PLAYER1 to FLASH", 1);
    playOnNewPod(kStopDrawing + startUp() + payAndStart(1) + record(1, "ears") + awaitGame(1, 220) + wait(30) +
                 until("SINGLE_PLAY for CTRL_PLAYER1 to OFF", kShortGame + kBanner + 32) + nextCoin);
    expectHeard("ears", {"welcome", "help", "ready", "gameover", "place2"});
}

// Eight points clear of the score, the sights and the clock. A view filled with one surface gives them all one colour.
int spreadOfColours(const pc::Image& view) {
    int low[3] = {255, 255, 255}, high[3] = {};
    for (const int y : {80, 170}) {
        for (const int x : {20, 90, 270, 330}) {
            const std::uint32_t colour = view.at(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                const int value = int(colour >> (8 * channel) & 0xFF);
                low[channel] = std::min(low[channel], value);
                high[channel] = std::max(high[channel], value);
            }
        }
    }
    return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
}

// Walking from the start, he meets the north parapet and slides along it, past a column of the north-west arch, with
// his eye a hand's breadth from the wall.
TEST_F(Game, APlayerSlidingAlongTheParapetSeesTheWallAndTheColumn) {
    constexpr int kShots = 8;
    Script shots;
    for (int i = 0; i < kShots; ++i) shots += wait(0.1) + shot(1, "wall" + std::to_string(i));
    playOnNewPod(kStopDrawing + startUp() + startAdvancedGame(1) + "press 1 walk\n" + wait(10.4) + kDraw + shots);
    for (int i = 0; i < kShots; ++i) EXPECT_GT(spreadOfColours(picture("wall" + std::to_string(i))), 16) << i;
}

TEST_F(Game, TheSameScriptGivesTheSameFiles) {
    const Script script = startUp() + record(1, "ears") + startAdvancedGame(1) + tap(1, "fire") + "press 1 walk\n" +
                          wait(8) + shot(1, "game") + shot(2, "title") + "shot vga operator.png\n" + quit();
    const auto results = [&] {
        playOnNewPod(script);
        std::vector<std::size_t> hashes{std::hash<std::string>()(printed)};
        for (const char* file :
             {"ears.wav", "game.png", "title.png", "operator.png", "home/c/stats/stats.dat", kDefaultsFile}) {
            EXPECT_TRUE(folder.exists(file)) << file;
            hashes.push_back(std::hash<std::string>()(folder.read(file)));
        }
        return hashes;
    };
    EXPECT_EQ(results(), results());
}

}  // namespace
}  // namespace steps
