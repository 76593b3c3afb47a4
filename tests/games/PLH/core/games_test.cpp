#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "fresh_records.h"
#include "games/PLH/core/link.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

using GameNumbers = FreshRecords;

TEST_F(GameNumbers, APlayerPcHoldsTwoGamesInItsTwoRecords) {
    test::Pc pc;
    EXPECT_EQ(GetGame(-1), nullptr);
    EXPECT_EQ(GetGame(4), nullptr);
    EXPECT_EQ(GetGame(0), nullptr);

    EXPECT_EQ(OpenGame(2), 0);
    EXPECT_EQ(OpenGame(1), 1);
    EXPECT_EQ(OpenGame(1), kNoGame);
    EXPECT_EQ(OpenGame(3), kNoGame);
    EXPECT_EQ(textRow(kFirstMessageRow + 2), "Can't open game 1 - already open !");
    EXPECT_EQ(textRow(kFirstMessageRow + 3), "Could not allocate a game structure for game 3");
    EXPECT_EQ(GetGame(2), &GameRecords[0]);
    EXPECT_EQ(GetGame(2)->GameNumber, 2);

    EXPECT_EQ(CloseGame(1), 0);
    EXPECT_EQ(CloseGame(1), kNoGame);
    EXPECT_EQ(OpenGame(3), 1);
    EXPECT_EQ(GetGame(3), &GameRecords[1]);
    EXPECT_EQ(GetGame(1), nullptr);
}

TEST_F(GameNumbers, ACameraMachineKeepsEachGameInItsOwnRecord) {
    test::Pc pc;
    CameraMachine = true;
    ASSERT_TRUE(AllocateCameraGames());
    EXPECT_EQ(OpenGame(3), 3);
    EXPECT_EQ(OpenGame(2), 2);
    EXPECT_EQ(GetGame(3), CamGame[1].get());
    EXPECT_EQ(textRow(kFirstMessageRow + 1), "Game 2 opened, game structure 2 (CamGame 0)");
    EXPECT_EQ(FindFreeGame(), 0);
}

TEST_F(GameNumbers, APseudoCameraHasNoRecordsForGamesTwoAndThree) {
    test::Pc pc;
    CameraMachine = PseudoCamera = true;
    EXPECT_EQ(OpenGame(2), kNoGame);
    EXPECT_EQ(GetGame(2), nullptr);
    EXPECT_EQ(GameIdx[2], kNoGame);
    EXPECT_EQ(OpenGame(1), 1);
    EXPECT_EQ(GetGame(1), &GameRecords[1]);
}

TEST_F(GameNumbers, EachPcSearchesFromItsOwnNumbers) {
    test::Pc pc;
    struct Case {
        INT32 machineBase;
        std::array<INT32, kGameNumbers> used;
        INT32 found;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}, 0}, {0, {1, 2, 0, 0}, 2}, {2, {0, 0, 0, 0}, 2},
        {2, {1, 1, 0, 0}, 2}, {2, {0, 0, 1, 2}, 0}, {0, {2, 2, 2, 0}, 3},
    };
    for (const Case& c : cases) {
        MachineBase = c.machineBase;
        UsedGame = c.used;
        EXPECT_EQ(FindFreeGame(), c.found) << c.machineBase << " " << c.used[0] << c.used[1] << c.used[2] << c.used[3];
    }
}

// With all four numbers taken there is nothing to wait for: the caller is told, and refuses the start.
TEST_F(GameNumbers, WithEveryNumberTakenNoneIsFoundAndNothingWaits) {
    test::Pc pc;
    MachineBase = 2;
    UsedGame = {1, 2, 2, 1};
    EXPECT_EQ(FindFreeGame(), kNoGame);
    EXPECT_THAT(textRow(kFirstMessageRow), testing::HasSubstr("NO MORE FREE GAMES !! (FindFreeGame)"));
    EXPECT_EQ(UsedGame, (std::array<INT32, kGameNumbers>{1, 2, 2, 1}));
}

TEST_F(GameNumbers, SwitchingMarksTheNumberAsThisPcs) {
    test::Pc pc;
    SwitchGame(1, true);
    EXPECT_EQ(UsedGame[1], GameHere);
    SwitchGame(1, false);
    EXPECT_EQ(UsedGame[1], GameFree);
    CameraMachine = true;
    SwitchGame(2, true);
    EXPECT_EQ(UsedGame[2], GameFree);
}

// The other machines hear of a number only from a PC that has a link or a camera, and only once start-up is over.
TEST_F(GameNumbers, ASwitchIsBroadcastOnlyWithALinkOnceRunning) {
    test::Pc pc;
    static std::vector<UINT8> queued;
    queued.clear();
    Port = {[](UINT8 type, pc::ByteSpan) { queued.push_back(type); }, [] {}};
    PacketBytes = 0;
    SwitchGame(0, true);
    EXPECT_TRUE(queued.empty()) << "no link and no camera";
    LinkRoleSetting = LinkSlave;
    Running = false;
    SwitchGame(0, false);
    EXPECT_TRUE(queued.empty()) << "start-up";
    Running = true;
    SwitchGame(3, true);
    EXPECT_EQ(queued, std::vector<UINT8>{GameSwitchAtomType});
    std::string shown;
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) shown += textRow(row) + '\n';
    EXPECT_NE(shown.find("Game 3 switched ON - Broadcast too.."), std::string::npos) << shown;
    EXPECT_NE(shown.find("Game 0 switched OFF -\n"), std::string::npos) << shown;
    Port = {};
    LinkRoleSetting = LinkNone;
}

}  // namespace
}  // namespace plh
