#include "games/PLH/shows/credits.h"

#include <gmock/gmock.h>

#include <vector>

#include "fresh_records.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

struct Sent {
    INT32 number;
    UINT32 playerIn;
    bool network, noticeOnly;
    bool operator==(const Sent&) const = default;
};
std::vector<Sent> sent;

// No display unit of this PC is active: the starts touch no board, and what they tell the link is recorded.
struct Starts : FreshRecords {
    Starts() {
        HW_Active = 0;
        SeatBusy.fill(0);
        SeatWaiting.fill(0);
        PlayerIn = 0;
        NetStartTime = LastNetStart = 0;
        Now = 100;
        sent.clear();
        StartLink.sendStart = [](INT32 number, UINT32 playerIn, bool network, bool noticeOnly) {
            sent.push_back({number, playerIn, network, noticeOnly});
        };
    }
    ~Starts() override { StartLink = {}; }

    test::Pc pc;
};

TEST_F(Starts, EachSeatInTheGameTakesItsOwnConsoleAndTheOtherPcsSeatsAreMarked) {
    struct Case {
        bool slave;
        UINT32 playerIn;
        std::array<INT8, kSeats> console;
        std::array<UINT32, kSeats> flags;
    };
    const Case cases[] = {
        {false, 0b0011, {0, 1, -1, -1}, {1, 1, 0, 0}},
        {false, 0b0101, {0, -1, 2, -1}, {1, 0, 3, 0}},
        {true, 0b1001, {0, -1, -1, 3}, {3, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        IsSlave = c.slave;
        IsMaster = !c.slave;
        GameRecords[0].SeatFlags.fill(SeatInGame | SeatAtOtherPc | SeatHasSecondVoice);
        CurGame = &GameRecords[0];
        SetPlayersIn(c.playerIn);
        EXPECT_EQ(GameRecords[0].Console, c.console) << c.playerIn;
        for (int seat = 0; seat < kSeats; ++seat)
            EXPECT_EQ(GameRecords[0].SeatFlags[seat], c.flags[seat] | SeatHasSecondVoice) << c.playerIn << " " << seat;
    }
}

TEST_F(Starts, TheMasterChoosesAFreeNumberForTheSlavesSeatsElseOneOnlyTheSlaveHolds) {
    struct Case {
        std::array<INT32, kGameNumbers> used;
        INT32 chosen;
    };
    for (const Case& c : {Case{{1, 2, 0, 0}, 2}, Case{{1, 2, 1, 2}, 1}, Case{{1, 1, 1, 1}, kNoGame}}) {
        UsedGame = c.used;
        SeatWaiting = {0, 0, 1, 1};
        sent.clear();
        StartNetworkGame();
        EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{0, 0, 0, 0}));
        EXPECT_EQ(LastNetStart, Now);
        if (c.chosen == kNoGame) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(UsedGame, c.used);
            continue;
        }
        EXPECT_EQ(UsedGame[c.chosen], 3);
        EXPECT_EQ(sent, (std::vector<Sent>{{c.chosen, 0b1100, false, false}}));
        EXPECT_EQ(GameIdx, (std::array<INT32, kGameNumbers>{kNoGame, kNoGame, kNoGame, kNoGame}))
            << "nothing opens here";
    }
}

TEST_F(Starts, ARequestThatFindsNoSeatWaitingTakesNoNumber) {
    UsedGame = {1, 1, 0, 0};
    NetStartTime = Now - 1;
    NetworkStartStep();
    EXPECT_EQ(UsedGame, (std::array<INT32, kGameNumbers>{1, 1, 0, 0}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(NetStartTime, 0);
}

TEST_F(Starts, ARequestWithinFiveSecondsOfTheLastSharedStartIsDropped) {
    SeatWaiting = {0, 0, 1, 1};
    UsedGame = {1, 1, 0, 0};
    LastNetStart = Now - 4;
    NetStartTime = Now - 1;
    NetworkStartStep();
    EXPECT_EQ(NetStartTime, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(SeatWaiting[2], 1);

    LastNetStart = Now - 6;
    NetStartTime = Now - 1;
    NetworkStartStep();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(LastNetStart, Now);
}

TEST_F(Starts, OnlyTheMasterOrALonePcStartsSharedGames) {
    SeatWaiting = {0, 0, 1, 1};
    UsedGame = {1, 1, 0, 0};
    LinkRoleSetting = LinkSlave;
    IsSlave = true;
    IsMaster = false;
    NetStartTime = Now - 1;
    NetworkStartStep();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(NetStartTime, Now - 1) << "the request waits for the master, which hears of it from this PC";
    LinkRoleSetting = LinkNone;
}

// The slave's two seats as its atom tells them: seat 2 busy, both with a credit, and a request for a shared game.
AttractAtom fromSlave() {
    AttractAtom atom;
    atom.seatBusy = {1, 0};
    atom.seatWaiting = {1, 1};
    atom.netStartTime = 42;
    atom.machineBase = 2;
    atom.timeLimitSeconds = 90;
    return atom;
}

TEST_F(Starts, TheMasterTakesTheSlavesSeatsAndItsRequest) {
    LinkRoleSetting = LinkMaster;
    LastNetStart = Now - 6;
    AttractAtomReceived(fromSlave());
    EXPECT_EQ(SeatBusy, (std::array<INT32, kSeats>{0, 0, 1, 0}));
    EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{0, 0, 1, 1}));
    EXPECT_EQ(NetStartTime, 42);
    EXPECT_NE(TimeLimitSeconds, 90) << "the master keeps its own";

    NetStartTime = 0;
    LastNetStart = Now - 4;
    AttractAtomReceived(fromSlave());
    EXPECT_EQ(NetStartTime, 0) << "too soon after the last shared start";
    LinkRoleSetting = LinkNone;
}

TEST_F(Starts, ACreditOfAUnitPlayingHereIsIgnored) {
    LinkRoleSetting = LinkMaster;
    OpenGame(0);
    GAMEDATA& game = *GetGame(0);
    game.Playing = 1;
    game.Attract = 0;
    game.Console = {0, kNoConsole, 3, kNoConsole};  // the slave's unit 1 plays in this master's game
    AttractAtomReceived(fromSlave());
    EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{0, 0, 1, 0}));
    EXPECT_EQ(textRow(kFirstMessageRow + 1), "Credit[3] ignored");  // beneath the game's opening
    LinkRoleSetting = LinkNone;
}

TEST_F(Starts, TheSlaveTakesTheTimeLimitAndAnExitEndsBoth) {
    IsSlave = true;
    IsMaster = false;
    MachineBase = 2;
    LinkRoleSetting = LinkSlave;
    AttractAtom atom = fromSlave();
    atom.machineBase = 0;
    atom.exitRequested = true;
    AttractAtomReceived(atom);
    EXPECT_EQ(TimeLimitSeconds, 90);
    EXPECT_TRUE(ExitRequested);
    EXPECT_EQ(NetStartTime, 0) << "only the master takes requests";
    EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{1, 1, 0, 0}));
    ExitRequested = false;
    LinkRoleSetting = LinkNone;
}

TEST_F(Starts, AnAtomFromItsOwnSideOrFromNoSideIsIgnored) {
    for (const INT32 base : {0, 1, 3, 200, -2}) {
        AttractAtom atom = fromSlave();
        atom.machineBase = base;
        AttractAtomReceived(atom);
        EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{0, 0, 0, 0})) << base;
    }
    CameraMachine = true;
    AttractAtom atom = fromSlave();
    atom.machineBase = 5;
    AttractAtomReceived(atom);
    EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{0, 0, 0, 0}));
    AttractAtomReceived(fromSlave());
    EXPECT_EQ(SeatWaiting, (std::array<INT32, kSeats>{0, 0, 1, 1})) << "a camera machine hears both PCs";
}

}  // namespace
}  // namespace plh
