#include <gtest/gtest.h>

#include "fresh_records.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/shell/main_loop.h"
#include "pc/directory.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

struct GameEnd : FreshRecords {
    GameEnd() {
        pc.install("PLH/levels");  // the next level's view file is read at once
        pc::changeDirectory("c:\\PLH");
        OpenGame(1);
        SwitchGame(1, true);
        CurGame = GetGame(1);
        game().Playing = 1;
        game().Attract = 0;
        game().GameFinished = 1;
        game().LevelInitStep = kLevelReady;
    }
    static GAMEDATA& game() { return *CurGame; }

    void seat(int s, INT8 console, UINT32 flags) {
        game().Console[s] = console;
        game().SeatFlags[s] = flags;
    }

    test::Pc pc;
};

TEST_F(GameEnd, ACompletedLevelStartsTheNextAtOnce) {
    game().Level = 3;
    EndGame();
    EXPECT_EQ(game().Level, 4);
    EXPECT_EQ(game().LevelInitStep, 1);  // the first step has run
    EXPECT_EQ(game().GameFinished, 0);
    EXPECT_NE(GetGame(1), nullptr);
}

TEST_F(GameEnd, AnEndedGameSavesTheScoresAndFreesItsNumber) {
    pc.write("runfiles\\hiscores.bin", "an older table");
    game().GameOver = TimeRanOut;
    HiscoreTable[0] = {{'A', 'B', 'C', 0}, 0x01020304};
    EndGame();
    EXPECT_EQ(GetGame(1), nullptr);
    EXPECT_EQ(UsedGame[1], GameFree);
    EXPECT_EQ(game().Playing, 0);
    const std::string saved = pc.read("runfiles\\hiscores.bin");
    ASSERT_EQ(saved.size(), 80u);
    EXPECT_EQ(saved.substr(0, 8), std::string("ABC\0\4\3\2\1", 8));
}

TEST_F(GameEnd, APlayerKnockedOutWithNoPartnerHereHandsTheGameToTheOtherPc) {
    game().NetworkGame = 1;
    seat(0, 0, SeatInGame);
    seat(2, 2, SeatInGame | SeatAtOtherPc);
    game().KnockedOutSeat = 1;
    EndGame();
    EXPECT_EQ(game().Console[0], kNoConsole);
    EXPECT_EQ(game().SeatFlags[0], 0u);
    EXPECT_EQ(game().NetworkGame, 0);
    EXPECT_EQ(GetGame(1), nullptr);
    EXPECT_EQ(UsedGame[1], GameElsewhere);  // not freed: the other PC plays it on
}

TEST_F(GameEnd, APlayerOfTheOtherPcKnockedOutLeavesTheGameHere) {
    game().NetworkGame = 1;
    seat(0, 0, SeatInGame);
    seat(2, 2, SeatInGame | SeatAtOtherPc);
    game().KnockedOutSeat = 3;
    game().Level = 2;
    EndGame();
    EXPECT_EQ(UsedGame[1], GameHere);
    EXPECT_EQ(game().NetworkGame, 0);
    EXPECT_EQ(game().Level, 3);
    EXPECT_NE(GetGame(1), nullptr);
}

TEST_F(GameEnd, TheScoresFileIsTheEarlierOrTheNewWhereverItsSaveIsKilled) {
    constexpr char kFile[] = "runfiles\\hiscores.bin";
    pc.write(kFile, "");
    SaveHiscores();
    const std::string earlier = pc.read(kFile);
    HiscoreTable[4] = {{'N', 'E', 'W', 0}, 77777};
    SaveHiscores();
    const std::string later = pc.read(kFile);
    ASSERT_EQ(later.size(), 80u);
    ASSERT_NE(later, earlier);
    pc.write(kFile, earlier);
    test::killAtEveryStep(SaveHiscores, 0, later.size() - 1, [&] {
        const std::string now = pc.read(kFile);
        EXPECT_TRUE(now == earlier || now == later) << now.size() << " bytes";
        pc.write(kFile, earlier);
    });
}

TEST_F(GameEnd, AFailedSaveOfTheScoresIsLogged) {
    pc.write("runfiles\\hiscores.bin\\blocked", "");
    game().GameOver = LastLevelDone;
    EndGame();
    EXPECT_EQ(textRow(kFirstMessageRow + 3),
              "Could not save the high scores in runfiles\\hiscores.bin");  // after the models' removal
}

}  // namespace
}  // namespace plh
