// The high-score table's name entry: where each player's score goes and the name typed for it.
#include "games/PLH/play/finale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "fresh_records.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "hiscore_fixture.h"

namespace plh {
namespace {

struct Finale : FreshRecords {
    Finale() {
        CurGame = &GameRecords[0];
        LevelEffects() = {};
        LevelEffects().endScores = LevelEffects().endScoreBackground = LevelEffects().endGame = -1;
        LevelEffects().winDollar = -1;
        HiscoreTable = kFixtureHiscores;
        for (int seat = 0; seat < 2; ++seat) {
            game().Console[seat] = INT8(seat);
            game().SeatFlags[seat] = SeatInGame;
        }
        game().TimeLeft = -21;
    }
    static GAMEDATA& game() { return *CurGame; }
    static std::string nameAt(int rank) { return std::string(HiscoreTable[rank].name.data(), 4); }
};

TEST_F(Finale, EachPlayerTypesIntoThePlaceTheirScoreTookEvenWhenALaterOneClimbsAbove) {
    game().BankedScore = {5000, 14500, 0, 0};
    StartHiscoreEntry();
    EXPECT_EQ(game().HiscoreRank[1], 1);
    EXPECT_EQ(game().HiscoreRank[0], 9) << "seat 0's entry moved down one with the rest";
    EXPECT_EQ(game().HiscoreRank[2], 1000);
    EXPECT_EQ(game().HiscoreEntry, (std::array<UINT8, kSeats>{1, 1, 0, 0}));
    EXPECT_EQ(std::string(game().HiscoreName[0].data()), "___");

    game().HiscoreName[0] = {'A', 'B', '_', 'x'};  // a last byte that is not the end
    game().HiscoreEntry = {2, 2, 0, 0};
    game().GameOver = 5;
    game().HiscoreEndSecs = -22;
    ShowScoreboard2(-22);
    EXPECT_EQ(game().GameFinished, 1);
    EXPECT_EQ(nameAt(9), std::string("AB-\0", 4));
    EXPECT_EQ(nameAt(1), std::string("---\0", 4)) << "nothing typed";
    EXPECT_EQ(nameAt(0), std::string("ORV\0", 4));
}

TEST_F(Finale, TwoEqualScoresGoInSeatOrderAndOnlyPlacedSeatsEnterNames) {
    game().BankedScore = {12000, 12000, 0, 0};
    StartHiscoreEntry();
    EXPECT_EQ(std::tuple(game().HiscoreRank[0], game().HiscoreRank[1]), std::tuple(4, 5));
    HiscoreTable = kFixtureHiscores;
    game().BankedScore = {2000, 2001, 0, 0};
    StartHiscoreEntry();
    EXPECT_EQ(std::tuple(game().HiscoreRank[0], game().HiscoreRank[1]), std::tuple(10, 9));
    EXPECT_EQ(game().HiscoreEntry, (std::array<UINT8, kSeats>{0, 1, 0, 0}));
}

TEST_F(Finale, TheScreenWaitsForTheLocalSeatsAndEndsAtTheLatestAfterHalfAnHour) {
    game().GameOver = 5;
    game().HiscoreEntry = {1, 0, 0, 0};
    game().HiscoreEndSecs = -600;
    ShowScoreboard2(-1799);
    EXPECT_EQ(game().GameFinished, 0);
    ShowScoreboard2(-1800);
    EXPECT_EQ(game().GameFinished, 1);
}

// From the time-out on, by the clock of TimeLeft: the scoreboard, the winner, the pictures, the statue's flash and
// the name entry, where the player points at B, O, B and end.
TEST_F(Finale, TheFinaleRunsByTheClockIntoTheNameEntryAndTheNameGoesToItsPlace) {
    game().BankedScore = {9000, 0, 0, 0};
    game().SeatFlags[1] = 0;
    game().GameOver = TimeRanOut;
    LevelEffects().fotoFlashes = 0;
    struct Press {
        FLOAT32 at, across, up;
    };
    const Press presses[] = {{-22, 0.49f, 0.3f}, {-23, -0.49f, 0.1f}, {-24, 0.49f, 0.3f}, {-25, -0.687f, -0.3f}};
    std::vector<std::pair<int, INT32>> states;  // each new GameOver and the whole seconds it came at
    FLOAT32 flash = -1;
    for (int tick = 0; tick <= 800 && !game().GameFinished; ++tick) {
        game().TimeLeft = -0.05f * FLOAT32(tick);
        Now = 1000 - game().TimeLeft;
        game().Buttons[0] = 0;
        for (const Press& press : presses) {
            if (std::abs(game().TimeLeft - press.at) > 0.01f) continue;
            game().SeatTrackers[0][1].az = press.across;
            game().SeatTrackers[0][1].el = press.up;
            game().Buttons[0] = 1;
        }
        const UINT8 before = game().GameOver;
        ShowScoreboard2(INT32(std::trunc(game().TimeLeft)));
        if (game().GameOver != before) states.emplace_back(game().GameOver, INT32(std::trunc(game().TimeLeft)));
        if (std::abs(game().TimeLeft + 16.5f) < 0.01f) flash = Hud.photoFlashes[0].transparency;
    }
    const std::vector<std::pair<int, INT32>> expected{{2, -6}, {3, -11}, {4, -14}, {5, -21}};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(game().FinaleShown, 1);
    EXPECT_EQ(game().FinaleSpoken, 1);
    EXPECT_EQ(flash, 127) << "half faded, half a second after it went off";
    EXPECT_EQ(game().HiscoreEntry[0], 2);
    EXPECT_EQ(game().GameFinished, 1);
    EXPECT_NEAR(game().TimeLeft, -30, 0.01) << "the closing track's length and a second after the end key";
    EXPECT_EQ(nameAt(6), std::string("BOB\0", 4));
    EXPECT_EQ(HiscoreTable[6].score, 9000);
    EXPECT_EQ(HiscoreTable[7].score, 8500);
}

TEST_F(Finale, TheGunPointsAtTheKeyUnderIt) {
    constexpr FLOAT32 kPi = 3.14159265f;
    struct Case {
        FLOAT32 across, up;
        PointerPlace place;
    };
    const Case cases[] = {
        {0, 0, {168, 144, 20}},
        {0.78f, 0, {73, 144, 16}},
        {-0.78f, 0, {263, 144, 23}},
        {0, 0.39f, {168, 97, 4}},
        {0, -0.39f, {168, 191, 28}},
        {3.0f, 0, {73, 144, 16}},             // held at the edge
        {2 * kPi + 0.1f, 0, {156, 144, 19}},  // a whole turn round
    };
    for (const Case& c : cases) {
        const PointerPlace place = HiscorePointer(c.across, c.up);
        EXPECT_EQ(std::tuple(place.x, place.y, place.key), std::tuple(c.place.x, c.place.y, c.place.key))
            << c.across << " " << c.up;
    }
}

TEST_F(Finale, ThreeLettersAtMostAndRubOutStopsAtTheStart) {
    std::array<CHAR, 4> name{'_', '_', '_', 0};
    INT32 letters = 0;
    const auto typed = [&] { return std::string(name.data()); };
    for (const INT32 key : {0, 27, 29, 1}) TypeHiscoreKey(name, letters, key);
    EXPECT_EQ(typed(), "A- ");
    EXPECT_EQ(letters, 3);
    TypeHiscoreKey(name, letters, 30);
    EXPECT_EQ(typed(), "A-_");
    for (int press = 0; press < 3; ++press) TypeHiscoreKey(name, letters, 30);
    EXPECT_EQ(typed(), "___");
    EXPECT_EQ(letters, 0);
    TypeHiscoreKey(name, letters, 28);
    EXPECT_EQ(typed(), "?__");
}

}  // namespace
}  // namespace plh
