#include <gtest/gtest.h>

#include "fresh_records.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/link.h"
#include "games/PLH/shell/link.h"
#include "games/PLH/world/entities.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

using Address = std::array<UINT8, 6>;
constexpr Address kPartner{0, 0, 0xC0, 0x50, 1, 2};
constexpr Address kStranger{0, 0, 0xC0, 0x50, 99, 0};

void take(const Address& from, const LinkAtom& atom) {
    const pc::Bytes data = EncodeLinkAtom(atom);
    TakeAtom(from.data(), TypeOf(atom), data);
}

// A PC of a pair, its handshake answered by kPartner. The link opens unlinked, which forgets any partner and waits
// for none; the handlers are then driven directly.
struct Handlers : FreshRecords {
    explicit Handlers(bool slave = false) {
        LinkRoleSetting = LinkNone;
        InitLink();
        LinkRoleSetting = slave ? LinkSlave : LinkMaster;
        IsSlave = slave;
        IsMaster = !slave;
        MachineBase = slave ? 2 : 0;
        take(kPartner, MessageAtom{0, slave ? CodeHello : CodeAnswer});
    }
    ~Handlers() override { LinkRoleSetting = LinkNone; }

    GAMEDATA& playing(INT32 number) {
        OpenGame(number);
        GAMEDATA& game = *GetGame(number);
        game.Playing = 1;
        game.Attract = 0;
        game.LevelInitStep = kLevelReady;
        return game;
    }

    test::Pc pc;
};

// A master whose network does not open would wait for an answer that cannot come: it plays alone at once.
TEST(FailedLink, AFailedNetworkOpenLeavesThePcUnlinkedAtOnce) {
    freshRecords();
    test::Pc pc;
    pc.write("c:\\config.qrc", "[NET]\r\nio_address 0\r\n");
    LinkRoleSetting = LinkMaster;
    InitLink();
    LinkRoleSetting = LinkNone;
    EXPECT_FALSE(LinkOpen());
    std::string shown;
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) shown += textRow(row) + '\n';
    EXPECT_NE(shown.find("No link: this machine plays alone"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Waiting for Slave"), std::string::npos) << shown;
}

TEST_F(Handlers, OnlyThePartnerFromTheHandshakeIsHeard) {
    take(kStranger, GameSwitchAtom{2, true});
    take(kStranger, MessageAtom{0, CodeEndProgram});
    EXPECT_EQ(UsedGame[2], GameFree);
    EXPECT_FALSE(ExitRequested);

    take(kPartner, GameSwitchAtom{2, true});
    EXPECT_EQ(UsedGame[2], GameElsewhere);
    take(kPartner, GameSwitchAtom{2, false});
    EXPECT_EQ(UsedGame[2], GameFree);
}

TEST(HandlersUnpaired, AStrangersHelloBeforeNoHandshakeIsDropped) {
    freshRecords();
    test::Pc pc;
    LinkRoleSetting = LinkNone;
    InitLink();
    take(kPartner, MessageAtom{0, CodeAnswer});
    take(kPartner, GameSwitchAtom{1, true});
    EXPECT_EQ(UsedGame[1], GameFree) << "a PC without a link has no partner to hear";
}

TEST_F(Handlers, ABodyTakesItsPlaceAndItsCell) {
    AnimReset();
    for (const int loaded : {0, 2}) Anims[loaded] = std::make_unique<Anim>();
    GAMEDATA& game = playing(1);
    game.BodyCount = 8;
    BodiesOf(game)[7].Inactive = 1;  // its hit object stays where it is
    take(kPartner, BodyAtom{.game = 1,
                            .body = 7,
                            .bodyClass = 3,
                            .anim = 2,
                            .action = Walk,
                            .nextAction = -1,
                            .x = 12600,
                            .y = 7400,
                            .z = -300,
                            .heading = 0.5f,
                            .section = 4,
                            .animTime = 6});
    const Body& body = BodiesOf(game)[7];
    EXPECT_EQ(body.BodyClass, 3);
    EXPECT_EQ(body.Action, Walk);
    EXPECT_EQ(body.NextAction, kNoAction);
    EXPECT_FLOAT_EQ(body.BodyPos.x, 12600);
    EXPECT_FLOAT_EQ(body.BodyPos.z, -300);
    EXPECT_EQ(game.BodyGridX[7], 3);  // (12600 + 2500) / 5000
    EXPECT_EQ(game.BodyGridY[7], 1);

    take(kPartner, BodyAtom{.game = 1, .body = 7, .x = 5000, .y = 5000, .section = -1});
    EXPECT_FLOAT_EQ(body.BodyPos.x, 12600) << "a body without a section is dropped";
    game.LevelInitStep = 0;
    take(kPartner, BodyAtom{.game = 1, .body = 7, .x = 5000, .y = 5000, .section = 1});
    EXPECT_FLOAT_EQ(body.BodyPos.x, 12600) << "nor is it taken before the level is ready";
    game.LevelInitStep = kLevelReady;
    take(kPartner, BodyAtom{.game = 1, .body = 8, .x = 5000, .y = 5000, .section = 1});
    EXPECT_FLOAT_EQ(BodiesOf(game)[8].BodyPos.x, 0) << "nor one that the level does not have";
    take(kPartner, BodyAtom{.game = 1, .body = 7, .anim = 4, .x = 5000, .y = 5000, .section = 1});
    EXPECT_FLOAT_EQ(body.BodyPos.x, 12600) << "nor one in an animation that this PC has not loaded";
    BodiesOf(game)[7].Inactive = 0;
    take(kPartner, BodyAtom{.game = 1, .body = 7, .x = 5000, .y = 5000, .section = 1});
    EXPECT_FLOAT_EQ(body.BodyPos.x, 5000) << "a body that no enemy here stands for moves without its hit object";
    AnimFree();
}

struct SlaveHandlers : Handlers {
    SlaveHandlers() : Handlers(true) {}
};

TEST_F(SlaveHandlers, TheClockAndScoresComeFromTheMasterOnly) {
    GAMEDATA& game = playing(2);
    const GameDataAtom data{.game = 2,
                            .timeLeft = 42.5f,
                            .keepHiscores = true,
                            .levelWinner = 3,
                            .bankedScore = {1, 2, 3, 4},
                            .score = {10, 20, 30, 40},
                            .knockedOutSeat = 2};
    take(kPartner, data);
    EXPECT_FLOAT_EQ(game.TimeLeft, 42.5f);
    EXPECT_EQ(game.LevelWinner, 3);
    EXPECT_EQ(game.Score[3], 40);
    EXPECT_EQ(game.BankedScore[0], 1);
    EXPECT_EQ(game.KnockedOutSeat, 2);

    game.EndLevelState = 1;
    take(kPartner, GameDataAtom{.game = 2, .levelWinner = 1});
    EXPECT_EQ(game.LevelWinner, 3) << "the winner stands once the level's end has begun";
}

TEST_F(Handlers, AMasterKeepsItsOwnClock) {
    GAMEDATA& game = playing(0);
    game.TimeLeft = 10;
    take(kPartner, GameDataAtom{.game = 0, .timeLeft = 99});
    EXPECT_FLOAT_EQ(game.TimeLeft, 10);
}

TEST_F(Handlers, TheOtherPcsTablesMergeExceptWhileAGameHereIsOver) {
    HiscoreTable = {};
    HiscoreAtom atom;
    atom.entries[0] = {{'Z', 'O', 'E', 0}, 5000};
    GAMEDATA& game = playing(1);
    game.GameOver = TimeRanOut;
    take(kPartner, atom);
    EXPECT_EQ(HiscoreTable[0].score, 0) << "its name entry may be writing the table";
    game.GameOver = NotOver;
    take(kPartner, atom);
    EXPECT_EQ(HiscoreTable[0].score, 5000);
    EXPECT_EQ(HiscoreTable[0].name[0], 'Z');
}

TEST_F(Handlers, ABeginnerChoiceOnBothPcsKeepsTheMastersOnTheMaster) {
    GAMEDATA& game = playing(1);
    take(kPartner, MessageAtom{1, CodeBeginner});
    EXPECT_EQ(game.BeginnerFlag, 1);
    take(kPartner, MessageAtom{1, CodeAdvanced});
    EXPECT_EQ(game.BeginnerFlag, 1);
    take(kPartner, MessageAtom{1, CodeGameFinished});
    EXPECT_EQ(game.GameFinished, 1);
}

TEST_F(SlaveHandlers, ABeginnerChoiceOnBothPcsTakesTheLastOnTheSlave) {
    GAMEDATA& game = playing(2);
    take(kPartner, MessageAtom{2, CodeBeginner});
    take(kPartner, MessageAtom{2, CodeAdvanced});
    EXPECT_EQ(game.BeginnerFlag, 0);
}

// The trackers name the sender's two seats; a player PC takes only the other PC's.
TEST_F(Handlers, TrackersOfTheOtherPcsSeatsOnly) {
    GAMEDATA& game = playing(1);
    TrackerAtom atom{.game = 1, .buttons = {-1, 1}, .machineBase = 0};
    atom.trackers[2] = {100, 200, 300, 0, 0, 0};
    take(kPartner, atom);
    EXPECT_FLOAT_EQ(game.SeatTrackers[1][0].x, 0) << "seats 0 and 1 are this PC's own";
    atom.machineBase = 2;
    take(kPartner, atom);
    EXPECT_FLOAT_EQ(game.SeatTrackers[3][0].x, 100);
    EXPECT_FLOAT_EQ(game.SeatTrackerMats[3][0][3][1], 200);
    EXPECT_EQ(game.Buttons[2], 0xFFFF);  // sign-extended
    EXPECT_EQ(game.Buttons[3], 1);
}

// The master decides the enemies of a shared game; the slave follows its lasers, balloons and special enemy.
TEST_F(SlaveHandlers, TheMastersEnemyDecisionsAreFollowed) {
    GAMEDATA& game = playing(2);
    Now = 100;
    take(kPartner, LaserAtom{2, 15, 2.5f});
    take(kPartner, BalloonTimeAtom{2, 7});
    EntityTable& table = EntitiesOf(game);
    EXPECT_FLOAT_EQ(table.Lasers[15].NextTime, 102.5f);
    EXPECT_FLOAT_EQ(table.Balloons[7].NextLaunch, 100);

    take(kPartner, SpecialSeatAtom{2, 1});
    EXPECT_EQ(table.SpecialEnemy, 1);
    EXPECT_EQ(table.SpecialCount, 40);
    take(kPartner, SpecialCountdownAtom{2, 12});
    EXPECT_EQ(table.SpecialCount, 12);
    EXPECT_EQ(table.SpecialEnemy, 1);
    take(kPartner, SpecialCountdownAtom{2, kNoSpecial});
    EXPECT_EQ(table.SpecialEnemy, -1) << "the countdown's end clears the special enemy";

    take(kPartner, LaserAtom{3, 0, 1});  // a game that is not open here
    EXPECT_FLOAT_EQ(table.Lasers[0].NextTime, 0);
    Now = 0;
}

}  // namespace
}  // namespace plh
