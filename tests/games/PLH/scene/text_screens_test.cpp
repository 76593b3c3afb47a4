#include "games/PLH/scene/text_screens.h"

#include <gtest/gtest.h>

#include "exp.h"
#include "fresh_records.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/world/model_table.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

struct TextScreens : FreshRecords {
    TextScreens() { EXP_Open(EXP_VERSION); }
    ~TextScreens() override { EXP_Close(); }

    static char at(int column, int row) { return static_cast<char>(pc::peek16(0xB8000 + row * 160 + column * 2)); }

    test::Pc pc;
};

TEST_F(TextScreens, ALoadingBarStopsAtColumn75WithItsTailCut) {
    DiagnosticsMode = false;
    constexpr int kRow = 336 / 16;
    for (int file = 0; file < 56; ++file) AdvanceLoadingBar(TextureBar);
    EXPECT_EQ(at(39, kRow), '\xDB');
    EXPECT_EQ(at(40, kRow), '\xB2');
    EXPECT_EQ(at(43, kRow), ' ');  // 56 of 113 files reach column 39, and the tail runs three on
    for (int file = 0; file < 200; ++file) AdvanceLoadingBar(TextureBar);
    EXPECT_EQ(at(75, kRow), '\xDB');
    EXPECT_EQ(at(76, kRow), ' ');
    EXPECT_EQ(at(3, kRow), ' ');
}

TEST_F(TextScreens, NoBarMovesInDiagnosticsMode) {
    AdvanceLoadingBar(SoundBar);
    EXPECT_EQ(at(4, 384 / 16), ' ');
}

TEST_F(TextScreens, EachRecordShowsItsFirstState) {
    struct Case {
        void (*set)(GAMEDATA&);
        const char* shown;
    };
    const Case cases[] = {
        {[](GAMEDATA& g) { g.GameNumber = kDeadGame; }, "DEAD"},
        {[](GAMEDATA& g) { g.Attract = 1; }, "ATTRACT"},
        {[](GAMEDATA& g) { g.LevelInitStep = 2; }, "INITIALISING LEVEL"},
        {[](GAMEDATA& g) { g.Induction = 1; }, "INDUCTION"},
        {[](GAMEDATA& g) { g.EndLevelState = 3, g.GameOver = 1; }, "END OF LEVEL"},
        {[](GAMEDATA& g) { g.GameOver = 1, g.Playing = 1; }, "GAME OVER"},
        {[](GAMEDATA& g) { g.Playing = 1; }, "PLAYING LEVEL"},
        {[](GAMEDATA&) {}, ""},
    };
    for (const Case& c : cases) {
        GameRecords[1] = {};
        GameRecords[1].GameNumber = 1;
        GameRecords[1].LevelInitStep = kLevelReady;
        c.set(GameRecords[1]);
        ShowGameMode(1);
        std::string shown;
        for (int column = 52; at(column, 11) != ' ' || at(column + 1, 11) != ' '; ++column) shown += at(column, 11);
        EXPECT_EQ(shown, c.shown);
    }
}

// Each unit's count is the game's models in its view and attract's own beside them.
TEST_F(TextScreens, TheModelsUsedAreTheGamesAndAttractsOfEachUnit) {
    ViewCounter = {49, 0};
    ModelsInView = {3, 5};
    UpdateStatistics();
    std::string shown;
    for (int column = 27; column < 34; ++column) shown += at(column, 22);
    EXPECT_EQ(shown, " 52,  5");
    ViewCounter = ModelsInView = {};
}

}  // namespace
}  // namespace plh
