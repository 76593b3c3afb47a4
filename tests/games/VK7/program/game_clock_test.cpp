#include "games/VK7/program/game_clock.h"

#include <gtest/gtest.h>

#include "../core/fresh_game.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/program/modes.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

using Ranking = FreshGame;

class GameClock : public FreshGame {
protected:
    GameClock() { frameTime = 0.25f; }

    static void introPass(UINT32 firstSeat, UINT32 secondSeat) {
        joy[0].buttons = firstSeat;
        joy[1].buttons = secondSeat;
        GAME_run_intro(0);
    }

    test::Pc pc;
};

TEST_F(GameClock, ABeginnerLosesTheLessonsTimeAndNoGameIsShorterThanNinetySeconds) {
    const struct {
        int setting;
        bool advanced;
        int expected;
    } cases[] = {{120, false, 90}, {300, false, 210}, {300, true, 300}, {60, true, 90}};
    for (const auto& [setting, advanced, expected] : cases) {
        gameSeconds = setting;
        advancedGame[1] = advanced;
        GAME_set_clock(1);
        EXPECT_EQ(gameTimeLeft[1], expected) << setting;
    }
}

TEST_F(GameClock, ASharedIntroEndsOnceBothSeatsHaveFiredAfterItsFirstSecond) {
    currentGames = 1;
    GAME_set_clock(0);
    for (int pass = 0; pass < 4; ++pass) introPass(CTRL_JOY_TRIGGER, CTRL_JOY_TRIGGER);
    introPass(CTRL_JOY_TRIGGER | CTRL_JOY_TOP, 0);
    EXPECT_FALSE(playStarted[0]);
    EXPECT_EQ(joy[0].buttons, 0u) << "nobody walks or shoots in the intro";

    introPass(0, CTRL_JOY_TRIGGER);
    EXPECT_TRUE(playStarted[0]);
    EXPECT_FALSE(GAME_in_intro(0));
}

TEST_F(GameClock, FourPlayersSitThroughTheWholeIntro) {
    currentGames = 1;
    numPlayers = 4;
    advancedGame[0] = true;
    GAME_set_clock(0);
    int passes = 0;
    for (; GAME_in_intro(0); ++passes) introPass(CTRL_JOY_TRIGGER, CTRL_JOY_TRIGGER);
    EXPECT_EQ(passes, 100);
}

TEST_F(GameClock, TheGameEndsASecondAfterZeroUnlessAMasterKeepsTheTime) {
    currentGames = 1;
    numPlayers = 4;
    isLinked = true;
    gameTimeLeft[0] = 1;
    const auto tickOneSecond = [] {
        for (int pass = 0; pass < 5; ++pass) GAME_tick_clock(0);
    };
    tickOneSecond();
    EXPECT_EQ(gameTimeLeft[0], 1);

    partnerLost = true;
    tickOneSecond();
    EXPECT_EQ(gameTimeLeft[0], 0);
    EXPECT_EQ(game_mode[0], GameMode::Play);
    tickOneSecond();
    EXPECT_EQ(gameTimeLeft[0], 0);
    EXPECT_EQ(game_mode[0], GameMode::GameEnd);
}

TEST_F(Ranking, BothPodsOfALinkedGameBreakATieAlike) {
    numPlayers = 4;
    isLinked = isMaster = true;
    playerScore = {100, 900, 900, 2000};
    EXPECT_EQ((std::array{GAME_rank(0, 0), GAME_rank(0, 1)}), (std::array{3, 1}));

    isMaster = false;
    playerScore = {900, 2000, 100, 900};
    EXPECT_EQ((std::array{GAME_rank(0, 0), GAME_rank(0, 1)}), (std::array{2, 0}));

    numPlayers = 2;
    playerScore = {5000, 5000, 300, 300};
    EXPECT_EQ(GAME_rank(1, 2), 0) << "a draw with the computer is a win";
}

}  // namespace
}  // namespace vk7
