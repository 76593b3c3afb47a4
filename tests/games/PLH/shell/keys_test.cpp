#include <gtest/gtest.h>

#include "fresh_records.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/world.h"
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

// The door switch is the one that the doors read: with it on, each door counts as occupied.
TEST_F(GameKeys, TheDoorKeyOpensEveryDoorAndClosesThemAgain) {
    HandleGameKey('n');
    EXPECT_EQ(WorldOf(game()).DoorsOpen, 1);
    HandleGameKey('n');
    EXPECT_EQ(WorldOf(game()).DoorsOpen, 0);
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

TEST_F(GameKeys, TheMoveMethodGoesRoundTheThreeThatFollowTheGun) {
    const std::pair<int, int> methods[] = {{AlongGun, 0}, {AlongGunAligned, 100}, {HeadAndGun, 0}, {AlongGun, 0}};
    game().TurnCount = {3, -2, 1, 0};
    for (const auto& [method, align] : methods) {
        HandleGameKey('g');
        EXPECT_EQ(std::pair(MoveMethod, ViewAlign), std::pair(method, align));
    }
    EXPECT_EQ(game().TurnCount, (std::array<INT16, kSeats>{}));
}

TEST_F(GameKeys, TheViewLimitMovesByTensBetweenTenAnd510) {
    ModelsOf(game()) = ModelTable{};
    for (int press = 0; press < 40; ++press) HandleGameKey('8');
    EXPECT_EQ(ModelsOf(game()).ViewLimit, 510);
    for (int press = 0; press < 60; ++press) HandleGameKey('2');
    EXPECT_EQ(ModelsOf(game()).ViewLimit, 10);
}

TEST_F(GameKeys, TheDebugBodysAnimationStepsWithinItsFirstFour) {
    game().DebugEntity = 5;
    Body& body = BodiesOf(game())[5];
    body.AnimTime = 7;
    for (int press = 0; press < 5; ++press) HandleGameKey('}');
    EXPECT_EQ(std::pair(body.Anim, body.AnimTime), std::pair(UINT8{3}, 0.0f));
    for (int press = 0; press < 5; ++press) HandleGameKey('{');
    EXPECT_EQ(body.Anim, 0);
}

// The light's strengths stop once they pass an end, a hundredth at a time.
TEST_F(GameKeys, TheLightsStrengthsStayNearNothingAndFull) {
    Light.dirInt = 0.955f;
    Light.ambInt = 0.02f;
    for (int press = 0; press < 10; ++press) HandleGameKey('k');
    for (int press = 0; press < 10; ++press) HandleGameKey('L');
    EXPECT_NEAR(Light.dirInt, 1.005f, 1e-4);
    EXPECT_NEAR(Light.ambInt, 0, 1e-4);
}

struct OperatorKeys : FreshRecords {
    void press(char key, int times) {
        for (int time = 0; time < times; ++time) {
            pc.type(std::string(1, key));
            HandleOperatorKeys();
        }
    }

    test::Pc pc;
};

TEST_F(OperatorKeys, VolumesStopAtTheirEnds) {
    EXPECT_EQ(MicVolume, 100);
    press('j', 200);
    EXPECT_EQ(MicVolume, 255);
    press('h', 300);
    EXPECT_EQ(MicVolume, 0);
    press('J', 2);
    EXPECT_EQ(MicNetVolume, 102);
}

// The grey keys lay out one of the first 26 textures once a game has started: PgUp and PgDn choose it, the arrows
// move it by tens and with Ctrl scale it by thousandths, and Insert marks every loaded one.
TEST_F(OperatorKeys, TheGreyKeysLayOutATexture) {
    KeyGame = 0;
    OpenGame(0);
    GetGame(0)->GameStarted = 1;
    TextureTable = {};
    TextureTable[0].handle = TextureTable[1].handle = 4;
    const auto strike = [&](const char* key, int times) {
        for (int time = 0; time < times; ++time) {
            pc.press(key);
            HandleOperatorKeys();
        }
    };
    strike("PGDN", 30);
    strike("PGUP", 2);
    strike("PGDN", 1);
    strike("RIGHT", 2);
    strike("UP", 1);
    strike("ctrl+DOWN", 3);
    EXPECT_EQ(TextureTable[1].position, (QRCVEC{20, -10, 0}));
    EXPECT_FLOAT_EQ(TextureTable[1].scaleY, 0.003f);
    EXPECT_EQ(TextureTable[0].position, (QRCVEC{}));
    strike("PGUP", 40);
    strike("LEFT", 1);
    EXPECT_FLOAT_EQ(TextureTable[25].position.x, -10);
    strike("INSERT", 1);
    EXPECT_EQ(TextureTable[0].type, 0x20u);
    EXPECT_EQ(TextureTable[2].type, 0u);  // the table ends at the first slot without a texture

    GetGame(0)->GameStarted = 0;
    strike("LEFT", 1);
    EXPECT_FLOAT_EQ(TextureTable[25].position.x, -10);
    TextureTable = {};
}

TEST_F(OperatorKeys, F12ChangesToTheOtherSet) {
    StandardKeys = false;
    pc.press("F12");
    HandleOperatorKeys();
    EXPECT_TRUE(StandardKeys);
    pc.press("F12");
    HandleStandardKeys();
    EXPECT_FALSE(StandardKeys);
}

}  // namespace
}  // namespace plh
