#include <gtest/gtest.h>

#include "fresh_records.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/main_loop.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

struct GameKeys : FreshRecords {
    GameKeys() {
        KeyGame = 2;
        OpenGame(KeyGame);
        SwitchGame(KeyGame, true);
        game().GameStarted = 1;
        game().Playing = 1;
        game().Attract = 0;
    }
    static GAMEDATA& game() { return *GetGame(KeyGame); }

    test::Pc pc;
};

// Quitting frees the number as the end of a game does, so that a later start can take it again.
TEST_F(GameKeys, QuittingClosesTheGameAndFreesItsNumber) {
    EXPECT_TRUE(HandleGameKey('q'));
    EXPECT_EQ(GetGame(2), nullptr);
    EXPECT_EQ(UsedGame[2], GameFree);
    EXPECT_EQ(FindFreeGame(), 0);
    UsedGame = {1, 1, 0, 1};
    EXPECT_EQ(FindFreeGame(), 2);
}

TEST_F(GameKeys, TheSlaveOfANetworkGameLeavesTheNumberToTheMaster) {
    IsSlave = true;
    game().NetworkGame = 1;
    HandleGameKey('q');
    EXPECT_EQ(GetGame(2), nullptr);
    EXPECT_EQ(UsedGame[2], GameHere);
}

TEST_F(GameKeys, AGameInAttractIsNotQuit) {
    game().Attract = 1;
    HandleGameKey('q');
    EXPECT_NE(GetGame(2), nullptr);
    EXPECT_EQ(UsedGame[2], GameHere);
}

TEST_F(GameKeys, TheDebugEntityIsOneOfTheBodies) {
    for (int press = 0; press < 60; ++press) HandleGameKey('y');
    EXPECT_EQ(game().DebugEntity, kBodies - 1);
    for (int press = 0; press < 60; ++press) HandleGameKey('t');
    EXPECT_EQ(game().DebugEntity, 0);
}

TEST_F(GameKeys, NothingActsOnAGameThatHasNotStarted) {
    game().GameStarted = 0;
    EXPECT_FALSE(HandleGameKey('q'));
    EXPECT_FALSE(HandleGameKey('y'));
    EXPECT_EQ(game().DebugEntity, 0);
    EXPECT_NE(GetGame(2), nullptr);
}

TEST_F(GameKeys, TheViewOffsetsMoveInHundredsAndReset) {
    for (const char key : {'a', 'a', 's', 'x', 'x', 'd'}) HandleGameKey(key);
    EXPECT_EQ(game().ViewOffset, (std::array<FLOAT32, 3>{100, -100, 200}));
    HandleGameKey('r');
    EXPECT_EQ(game().ViewOffset, (std::array<FLOAT32, 3>{}));
}

TEST_F(GameKeys, TheLastSecondsAndExtraTimeMoveTheClock) {
    Now = 100;
    game().LevelStartTime = 90;
    HandleGameKey('`');
    EXPECT_FLOAT_EQ(game().TimeLeft, 5);
    HandleGameKey(221);
    EXPECT_FLOAT_EQ(game().TimeLeft, 65);
}

TEST_F(GameKeys, TheKeysFindTheNextOpenGameOneStepAFrame) {
    CloseGame(2);
    KeyGame = 2;
    OpenGame(1);
    const INT32 walk[] = {3, 0, 1, 1};
    for (const INT32 expected : walk) {
        FindKeyGame();
        EXPECT_EQ(KeyGame, expected);
    }
}

}  // namespace
}  // namespace plh
