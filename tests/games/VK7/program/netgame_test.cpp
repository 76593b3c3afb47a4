#include "games/VK7/program/netgame.h"

#include <gtest/gtest.h>

#include "../core/fresh_game.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/program/partner.h"
#include "pc/timing.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

// A pod in play in a four-player game.
class Netgame : public FreshGame {
protected:
    Netgame() {
        isLinked = isMaster = true;
        currentGames = slotsToRun = 1;
        numPlayers = 4;
    }

    static void hear(const Atom& atom, int partnersPlayers = 4) {
        NETGAME_receive(MachineAtom{isMaster ? Role::Slave : Role::Master, 1, partnersPlayers});
        NETGAME_receive(atom);
    }

    static void passSeconds(int seconds) {
        pc::delay(seconds * 1000);
        PARTNER_watch();
    }

    test::Pc pc;
};

TEST_F(Netgame, ThePartnersRowsAreMirroredAndItsHitPlayerStopsOurBullet) {
    hear(PlayerAtom{.row = 1, .pos = {1, 2, 3}, .state = PlayerState::Hit, .lastHitBy = 2, .hitPlayer = 3});
    EXPECT_EQ(players[3].pos.y, 2);
    EXPECT_EQ(players[3].lastHitBy, 0);
    EXPECT_EQ(bullets[3].hitPlayer, 1);
    EXPECT_EQ(bullets[0].type, BulletType::Striking);
    EXPECT_EQ(bullets[0].hitPlayer, 3);
}

TEST_F(Netgame, NobodyElseMovesOurPlayers) {
    hear(PlayerAtom{.row = 2, .pos = {1, 2, 3}});
    EXPECT_EQ(players[0].pos.y, 0);

    NETGAME_receive(MachineAtom{Role::Unlinked, 2, 2});
    NETGAME_receive(PlayerAtom{.row = 0, .pos = {1, 2, 3}});
    EXPECT_EQ(players[2].pos.y, 0);

    numPlayers = 2;
    hear(GameSetupAtom{.pos = {{{}, {}, {1, 2, 3}}}, .seconds = 7});
    EXPECT_EQ(players[0].pos.y, 0);
    EXPECT_EQ(gameTimeLeft[0], 0);
}

TEST_F(Netgame, TheSlaveEndsWithTheMastersClockButStillTakesItsLastScores) {
    isMaster = false;
    hear(ClockAtom{.timeLeft = 0.9f, .score = {10, 20}});
    EXPECT_EQ(game_mode[0], GameMode::GameEnd);

    hear(ClockAtom{.timeLeft = 0, .score = {910, 20}});
    EXPECT_EQ(playerScore, (PerRow<int>{0, 0, 910, 20}));
}

TEST_F(Netgame, HiScoreRowsGoToTheSlaveAndEntriesToTheMaster) {
    const HiScore score{{0, 1, 2}, 20000};
    hear(HiScoreAtom{.isTableRow = true, .index = 0, .entry = score});
    EXPECT_EQ(hiScoreTables[0][0].score, 10000);
    hear(HiScoreAtom{.isTableRow = false, .index = 1, .entry = score});
    EXPECT_EQ(hiScoreTables[0][0], score);

    isMaster = false;
    hear(HiScoreAtom{.isTableRow = false, .index = 1, .entry = score});
    EXPECT_EQ(hiScoreTables[0][1].score, 10000);
    hear(HiScoreAtom{.isTableRow = true, .index = 25, .entry = score});
    EXPECT_EQ(hiScoreTables[1][5], score);
}

TEST_F(Netgame, APartnerSilentInPlayLeavesTheGameToThisPod) {
    isMaster = false;
    hear(SeatCreditAtom{0, true});
    passSeconds(4);
    EXPECT_FALSE(runsTheGame());
    passSeconds(2);
    EXPECT_TRUE(runsTheGame());
    EXPECT_FALSE(creditWaiting[2]);

    hear(ClockAtom{.timeLeft = 0});
    EXPECT_EQ(game_mode[0], GameMode::Play) << "a partner that comes back has no say any more";
}

TEST_F(Netgame, APreGameGoesOnWithTwoSeatsWhenThePartnerHasLeftIt) {
    game_mode[0] = GameMode::CharacterChoice;
    waitForFrame = true;
    const auto hearForSixSeconds = [](GameMode partnersMode) {
        for (int second = 0; second < 6; ++second) {
            hear(GameModeAtom{0, partnersMode}, 2);
            passSeconds(1);
        }
    };
    hearForSixSeconds(GameMode::Lesson);
    EXPECT_EQ(numPlayers, 4);

    hearForSixSeconds(GameMode::Attract);
    EXPECT_EQ(numPlayers, 2);
    EXPECT_FALSE(waitForFrame);
    EXPECT_EQ(game_mode[0], GameMode::CharacterChoice);
}

}  // namespace
}  // namespace vk7
