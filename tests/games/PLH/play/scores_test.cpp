// Text in the seats' views, the positions table and who is knocked out after a level.
#include "games/PLH/play/scores.h"

#include <gtest/gtest.h>

#include <tuple>

#include "fresh_records.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"

namespace plh {
namespace {

struct Scores : FreshRecords {
    Scores() {
        CurGame = &GameRecords[0];
        ModelsOf(game()) = ModelTable{};
        LevelEffects() = {};
        LevelEffects().endScores = 10;  // the text sets' 160 models from entry 10 on
        LevelEffects().winDollar = -1;
        for (int model = 10; model < 10 + kTextSets * kTextSlots; ++model) CurModels().ModelInUse[model] = 1;
        Hud.endScoreGlyphs = {};
        Spare.scoreText = 7;
        Spare.titleText = 8;
        for (int seat = 0; seat < 2; ++seat) {
            game().Console[seat] = INT8(seat);
            game().SeatFlags[seat] = SeatInGame;
        }
    }
    static GAMEDATA& game() { return *CurGame; }
    static const PIXBITMAP& glyph(int set, int slot) { return Hud.endScoreGlyphs[set][slot]; }
    static auto cut(const PIXBITMAP& record) { return std::tuple(record.srcx, record.srcy, record.srcdx, record.dstx); }
    static bool shownOnUnit(int set, int slot, int unit) {
        return CurModels().Models[TextModel(set, slot)].slot[unit] != kNotWanted;
    }
};

TEST_F(Scores, EachCharacterTakesItsFontCellAndMovesTheNextOnByItsWidth) {
    const char small[] = {'0', 'Z', '$', 5, 1, ' ', 'a', 0};
    EXPECT_EQ(DrawModelText(0, 0, 100, 20, small, SmallFont, -1), 7);
    EXPECT_EQ(cut(glyph(0, 0)), std::tuple(0, 0, 8, 100));
    EXPECT_EQ(cut(glyph(0, 1)), std::tuple(200, 16, 8, 108));
    EXPECT_EQ(cut(glyph(0, 2)), std::tuple(96, 0, 8, 116));    // "$"
    EXPECT_EQ(cut(glyph(0, 3)), std::tuple(144, 0, 16, 124));  // seat 0's badge
    EXPECT_EQ(cut(glyph(0, 4)), std::tuple(0, 32, 48, 140));   // JIM's portrait
    EXPECT_EQ(cut(glyph(0, 5)), std::tuple(128, 0, 8, 188));   // a blank
    EXPECT_EQ(cut(glyph(0, 6)), std::tuple(128, 0, 8, 196));   // and so is what the font lacks
    EXPECT_EQ(glyph(0, 0).mode, 4);
    EXPECT_EQ(glyph(0, 0).bitmap, 7);
    EXPECT_EQ(glyph(0, 0).dsty, 20);

    const char large[] = {'A', 2, 16, 0};
    EXPECT_EQ(DrawModelText(3, 5, 0, 0, large, LargeFont, 1), 8);
    EXPECT_EQ(cut(glyph(3, 5)), std::tuple(16, 32, 16, 0));
    EXPECT_EQ(cut(glyph(3, 6)), std::tuple(16, 0, 16, 16));  // a symbol: the cell before its code
    EXPECT_EQ(cut(glyph(3, 7)), std::tuple(256, 0, 16, 32));
    EXPECT_EQ(glyph(3, 5).mode, 20);
    EXPECT_EQ(glyph(3, 5).bitmap, 8);
    EXPECT_TRUE(shownOnUnit(3, 5, 1));
    EXPECT_FALSE(shownOnUnit(3, 5, 0)) << "drawn for seat 1 only";
    EXPECT_EQ(CurModels().Models[TextModel(3, 5)].sortBias, 200100);
}

TEST_F(Scores, ATextStopsAtTheLastSlotOfItsSet) {
    EXPECT_EQ(DrawModelText(1, 37, 0, 0, "$1234567", SmallFont, -1), 40);
    EXPECT_EQ(glyph(1, 39).srcx, 16);  // the "2"
    EXPECT_EQ(glyph(2, 0).srcdx, 0) << "the next set is untouched";
    EXPECT_EQ(DrawModelText(4, 0, 0, 0, "X", SmallFont, -1), 0) << "no such set";
    EXPECT_EQ(DrawModelText(0, 40, 0, 0, "X", SmallFont, -1), 40);
}

TEST_F(Scores, ThePositionsRankByBankedScoreTheLaterSeatFirstOnATie) {
    game().BankedScore = {500, 900, 900, 100};
    game().Select[2].Character = Claudia;
    ShowPositions(0);
    EXPECT_EQ(game().LeaderSeat, 2);
    EXPECT_EQ(glyph(1, 16).srcx, 144) << "CLAUDIA's portrait in the first row";
    EXPECT_EQ(glyph(1, 20).srcx, 176) << "seat 2's badge";
    EXPECT_EQ(glyph(1, 21).srcx, 160) << "then seat 1's";
    EXPECT_EQ(glyph(1, 23).srcx, 192) << "seat 3 last";
    EXPECT_EQ(glyph(2, 25).srcx, 8) << "its $100 from the fourth row's slots";
    EXPECT_EQ(glyph(2, 24).dsty, 172);
    EXPECT_EQ(glyph(0, 0).srcy, 16) << "CURRENT POSITIONS";
    EXPECT_EQ(glyph(0, 0).dstx, 116);
}

TEST_F(Scores, TheWeakestPlayerIsKnockedOutOnlyFromLevelThreeToSixAndNeverTheWinner) {
    struct Case {
        int level;
        std::array<INT32, kSeats> banked;
        int players, winner;
        INT8 knockedOut;
    };
    const Case cases[] = {
        {4, {6000, 4000, 5500, 7000}, 4, 1, 2},  // below 4 x 1250
        {4, {6000, 4000, 5500, 7000}, 4, 2, 0},  // the winner stays
        {4, {6000, 5000, 5500, 7000}, 4, 1, 0},  // 5000 is enough
        {3, {3000, 3000, 9000, 9000}, 4, 3, 1},  // the lower seat of two equal
        {2, {0, 0, 0, 0}, 4, 3, 0},
        {7, {0, 100, 100, 100}, 4, 3, 0},
        {5, {0, 0, 0, 0}, 1, 0, 0},  // one player
        {5, {32000, 40000, 0, 0}, 2, 0, 0},
    };
    for (const Case& c : cases) {
        game().Level = UINT8(c.level);
        game().BankedScore = c.banked;
        game().LevelWinner = INT16(c.winner);
        for (int seat = 0; seat < kSeats; ++seat) game().SeatFlags[seat] = seat < c.players ? UINT32(SeatInGame) : 0u;
        game().KnockedOutSeat = 9;
        KnockOutLowest();
        EXPECT_EQ(game().KnockedOutSeat, c.knockedOut) << "level " << c.level << " winner " << c.winner;
    }
}

TEST_F(Scores, TheKnockedOutPlayersMessageScrollsDownToTwoThirdsAndBlinksThere) {
    game().ScreenWidth = 351;
    game().ScreenHeight = 247;
    game().KnockedOutSeat = 2;
    game().EndLevelState = 2;
    game().EndLevelTime = 0;
    struct Case {
        FLOAT32 now;
        INT16 y;
        INT16 firstCellX;  // of "Y", or of the blank while it blinks
        int secondSlot;    // the second line's, 15 for its blanks
    };
    const Case cases[] = {{5.0f, 10, 400, 14}, {6.5f, 100, 400, 14}, {20.0f, 164, 0, 15}, {20.3f, 164, 400, 14}};
    for (const Case& c : cases) {
        Now = c.now;
        ShowKnockedOut();
        EXPECT_EQ(glyph(3, 0).dsty, c.y) << c.now;
        EXPECT_EQ(glyph(3, 0).dstx, 71) << c.now;
        EXPECT_EQ(glyph(3, 0).srcx, c.firstCellX) << c.now;
        EXPECT_EQ(glyph(3, c.secondSlot).dsty, c.y + 24) << c.now;
        EXPECT_TRUE(shownOnUnit(3, 0, 1));
        EXPECT_FALSE(shownOnUnit(3, 0, 0)) << "the knocked-out seat's view alone";
    }
    Hud.endScoreGlyphs = {};
    game().SeatFlags[1] |= SeatAtOtherPc;
    ShowKnockedOut();
    EXPECT_EQ(glyph(3, 0).srcdx, 0) << "the other PC tells its own player";
}

}  // namespace
}  // namespace plh
