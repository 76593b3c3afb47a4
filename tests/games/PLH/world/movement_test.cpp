#include "games/PLH/world/movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/debug_switches.h"
#include "level_fixture.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

// Seat 0 starts facing +y in a tunnel that runs from (2, 0) to a dead end at (2, 2); a FlyBoy and a security
// robot face +x in a duct at (5, 5) and (5, 7) whose +x side has a low wall, with more duct beyond.
struct Movement : LevelFixture {
    Movement() {
        AnimReset();
        build({section(DeadEnd, FullTunnel, 2, 2), section(Straight, FullTunnel, 2, 1),
               section(Straight, FullTunnel, 2, 0), section(Straight, OpenTunnel, 5, 5),
               section(Straight, OpenTunnel, 6, 5), section(Straight, OpenTunnel, 5, 7),
               section(Straight, OpenTunnel, 6, 7), object(PlayerStart, 0, 2, 1), object(EnemyObject, FlyBoy, 5, 5, 1),
               object(EnemyObject, Mech, 5, 7, 1)});
        FrameTime = 0.1F;  // 400 a step at the start speed
        Now = 5;
    }
    static Body& body(int index) { return BodyAt(index); }
    static Body& seat() { return body(0); }
    // Steps seat 0 until it stops, at most 40 times.
    static void walk() {
        for (int step = 0; step < 40; ++step) MoveBody(0);
    }
};

TEST_F(Movement, TheBuilderSetsUpEachBodyWhereItsRecordStands) {
    EXPECT_EQ(game().BodyCount, kSeats + 2);
    EXPECT_EQ(seat().BodyPos, (QRCVEC{10000, 5000, 1460}));
    EXPECT_EQ(seat().Speed, kStartSpeed);
    EXPECT_EQ(seat().BodyClass, 0);
    EXPECT_EQ(seat().MainModel, seat().PartModels[0]);
    EXPECT_EQ(seat().GunModel, seat().PartModels[5]);
    for (const INT32 part : {seat().PartModels[0], seat().PartModels[14]}) {
        const PIXCOL& own = ModelAt(part).model.pen[1];  // seat 0's red
        EXPECT_EQ((std::array{own.red, own.green, own.blue}), (std::array<UINT8, 3>{150, 0, 0}));
    }
    const Body& robot = body(kSeats + 1);
    EXPECT_EQ(robot.ManType, Mech);
    EXPECT_EQ(robot.Anim, 12);
    EXPECT_EQ(robot.BodyPos, (QRCVEC{25000, 35000, 1700}));
    EXPECT_FLOAT_EQ(robot.Heading, -kPi / 2);
    EXPECT_EQ(world().Models[robot.PartModels[0]].name, "MechLegs");
    EXPECT_EQ(robot.MainModel, robot.PartModels[1]);
    EXPECT_EQ(world().Models[robot.GunModel].name, "MechRaUp");
}

TEST_F(Movement, AComputerSeatWalksAlongItsHeadingUntilAWallStopsIt) {
    seat().Action = Walk;
    MoveBody(0);
    EXPECT_EQ(seat().BodyPos, (QRCVEC{10000, 5400, 1460}));
    walk();
    EXPECT_EQ(seat().BodyPos, (QRCVEC{10000, 11000, 1460}));  // 1000 short of the dead end's wall
    EXPECT_EQ(game().BodyGridY[0], 2);
    EXPECT_EQ(ModelAt(seat().PartModels[3]).section, world().sectionAt(2, 2));

    const struct {
        INT8 action;
        FLOAT32 moved;
    } cases[] = {{Fire, 0}, {Stand, 12.5F}, {HitBack, 100.0F / 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        seat().BodyPos = {10000, 5000, 1460};
        seat().Action = c.action;
        MoveBody(0);
        EXPECT_FLOAT_EQ(seat().BodyPos.y, 5000 + c.moved);
    }
}

// Held by the dead end's wall, the body is told so in the first second of every ten, and not while it walks free.
TEST_F(Movement, TheAnnouncerSpeaksToABodyThatAWallHoldsOnceInTenSeconds) {
    seat().Action = Walk;
    walk();
    EXPECT_TRUE(spokenLines.empty()) << "at second 5 of ten";
    Now = 20.5F;
    MoveBody(0);
    EXPECT_EQ(spokenLines, (std::vector<std::pair<INT32, INT32>>{{0, 20}}));
    spokenLines.clear();
    seat().BodyPos = {10000, 5000, 1460};
    MoveBody(0);
    EXPECT_TRUE(spokenLines.empty()) << "a step of its full length";
}

TEST_F(Movement, AnotherBodyPushesTheStepOutToHalfItsReach) {
    Body& robot = body(kSeats + 1);
    ModelAt(robot.MainModel).model.mat.setRow(QRCMAT::Position, {10000, 7000, 1700});
    seat().Action = Walk;
    walk();
    EXPECT_FLOAT_EQ(seat().BodyPos.y, 7000 - 3800);  // half of an enemy's 7600
    ModelAt(robot.MainModel).model.mat.setRow(QRCMAT::Position, {10000, 10000, 1700});
    robot.Inactive = 1;
    walk();
    EXPECT_FLOAT_EQ(seat().BodyPos.y, 11000);  // a body out of play stands in nobody's way
}

TEST_F(Movement, APlayersSpeedFollowsTheMoveButtonAndTheBoost) {
    game().SeatFlags[0] = SeatInGame;
    game().Console[0] = 0;
    game().LastMoveTime[0] = Now;
    for (int step = 0; step < 3; ++step) MoveBody(0);
    EXPECT_EQ(seat().Speed, kStartSpeed + 120);
    seat().Speed = 5990;
    MoveBody(0);
    EXPECT_EQ(seat().Speed, 6000);
    game().LastMoveTime[0] = Now - 0.5F;
    MoveBody(0);
    EXPECT_EQ(seat().Speed, kStartSpeed);

    const struct {
        FLOAT32 boostLeft;
        int level, beginner, speed;
    } cases[] = {{14, 1, 0, 10}, {12, 1, 0, 10000}, {12, 1, 1, 8000}, {14, 6, 0, 10000}, {24, 6, 0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boostLeft);
        seat().BoostEndTime = Now + c.boostLeft;
        game().Level = UINT8(c.level);
        game().BeginnerFlag = INT8(c.beginner);
        MoveBody(0);
        EXPECT_EQ(seat().Speed, c.speed);
    }
}

TEST_F(Movement, HeadAndGunTakeTheShorterArcBetweenThemAndARaisedGunTurnsBack) {
    game().SeatFlags[0] = SeatInGame;
    game().Console[0] = 0;
    MoveMethod = HeadAndGun;
    seat().Heading = 0;
    const struct {
        FLOAT32 head, gun, elevation;
        QRCVEC moved;
    } cases[] = {
        {170, -170, 0, {0, -400, 0}},  // facing backwards
        {20, 60, 0, {-400 * std::sin(kPi / 9 * 2), 400 * std::cos(kPi / 9 * 2), 0}},
        {0, -90, 0.8F, {0, -400, 0}},  // the smaller of 0 and 270 degrees, plus a half turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        seat().BodyPos = {10000, 7500, 1460};
        game().SeatTrackers[0][0].az = c.head * kPi / 180;
        game().SeatTrackers[0][1].az = c.gun * kPi / 180;
        game().SeatTrackers[0][1].el = c.elevation;
        MoveBody(0);
        EXPECT_NEAR(seat().BodyPos.x, 10000 + c.moved.x, 0.05);
        EXPECT_NEAR(seat().BodyPos.y, 7500 + c.moved.y, 0.05);
    }
    MoveMethod = HeadAndGun;
}

TEST_F(Movement, AFlyerPassesALowWallThatStopsAWalkerAndACrateStopsBoth) {
    const Body& flyer = body(kSeats);
    const Body& robot = body(kSeats + 1);
    for (int step = 0; step < 4; ++step) {
        MoveEnemyBody(kSeats);
        MoveEnemyBody(kSeats + 1);
    }
    EXPECT_FLOAT_EQ(flyer.BodyPos.x, 26600);
    EXPECT_EQ(game().BodyGridX[kSeats], 5);
    EXPECT_FLOAT_EQ(robot.BodyPos.x, 26000);

    world().CrateModels.add(robot.PartModels[2]);  // as though a crate stood beside the flyer
    ModelAt(robot.PartModels[2]).model.mat.setRow(QRCMAT::Position, {30000, 25000, 0});
    ModelAt(robot.PartModels[2]).section = world().sectionAt(5, 5);
    MoveEnemyBody(kSeats);
    EXPECT_FLOAT_EQ(flyer.BodyPos.x, 26600);
    EXPECT_EQ(flyer.TurnAway, 30);
}

TEST_F(Movement, FootstepsTakeTurnsAtTheirPace) {
    seat().Action = Walk;
    MoveBody(0);
    EXPECT_EQ(game().LastStepTime[0], Now);  // the right foot first
    Now += 0.3F;
    MoveBody(0);
    EXPECT_EQ(game().LastStepTime[0], Now - 0.3F);  // too soon for the left: 1400 / 4000 of a second
    Now += 0.1F;
    MoveBody(0);
    EXPECT_EQ(game().LastStepTime[0], -5);
    Now += 0.2F;
    MoveBody(0);
    EXPECT_EQ(game().LastStepTime[0], -5);  // the right waits twice as long
    Now += 0.2F;
    MoveBody(0);
    EXPECT_EQ(game().LastStepTime[0], Now);
    // Each step is heard by every seat from its own foot: right, left, right.
    const auto foot = [](int part) { return ModelAt(seat().PartModels[part]).model.mat.row(QRCMAT::Position); };
    ASSERT_EQ(heardSounds.size(), 3u);
    EXPECT_EQ(heardSounds[0], (HeardSound{EventFootstepRight, -1, heardSounds[0].at}));
    EXPECT_EQ(heardSounds[1], (HeardSound{EventFootstepLeft, -1, foot(14)}));
    EXPECT_EQ(heardSounds[2], (HeardSound{EventFootstepRight, -1, foot(11)}));
}

}  // namespace
}  // namespace plh
