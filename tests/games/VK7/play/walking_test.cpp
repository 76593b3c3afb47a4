#include "games/VK7/play/collision.h"
#include "games/VK7/play/pits.h"
#include "world.h"

namespace vk7 {
namespace {

class Walking : public World {
protected:
    // Row 0 takes one step, as far as the arena lets it.
    QRCVEC step(QRCVEC from, QRCVEC to) {
        put(0, from);
        first.pos = to + kUp * kRootHeight;
        MOVE_separate_players(0);
        MOVE_collide(0);
        return first.pos - kUp * kRootHeight;
    }

    float speedOverOnePass() {
        const QRCVEC before = first.pos;
        run(1);
        return groundLength(first.pos - before) / frameTime;
    }

    void doublePress() {
        joy[0].buttons = CTRL_JOY_TOP;
        run(110);
        joy[0].buttons = 0;
        run(1);
        joy[0].buttons = CTRL_JOY_TOP;
        run(5);
    }
};

TEST_F(Walking, GoesBetweenBodyAndGunAndBacksWithTheGunRaised) {
    put(0, {});
    handRec[0].az = -kPi / 2;
    run(30);
    joy[0].buttons = CTRL_JOY_TOP;
    run(100);
    EXPECT_TRUE(isAt(first.pos, {1785.4f, 1785.4f, 1750}));  // 2525 along the diagonal

    handRec[0].el = 1;
    run(201);
    EXPECT_EQ(first.throttle, -1);
    joy[0].buttons = 0;
    run(51);
    EXPECT_EQ(first.throttle, 0);
}

TEST_F(Walking, ScoresEachFootstepOnceAndNoneWhileStanding) {
    joy[0].buttons = CTRL_JOY_TOP;
    run(100);
    playerScore[0] = 0;
    run(2 * 89);  // two cycles of 24 frames, at 27.2 a second
    EXPECT_EQ(playerScore[0], 4);
    EXPECT_EQ(playerScore[1], 0);
}

TEST_F(Walking, SprintsOnlyInAnAdvancedGameAndUntilTheGaugeIsEmpty) {
    doublePress();
    EXPECT_NEAR(speedOverOnePass(), 5000, 5);

    advancedGame[0] = true;
    put(0, {-12000, -14000, 0});
    joy[0].buttons = 0;
    run(50);
    doublePress();
    EXPECT_NEAR(speedOverOnePass(), 10000, 5);
    EXPECT_NEAR(passesUntil([] { return gauge[0] == 0; }), 195, 2);
    EXPECT_NEAR(speedOverOnePass(), 5000, 5);
}

TEST_F(Walking, AnotherGamesComputerPlayerLeavesTheSeatsGaugeAlone) {
    currentGames = 2;
    gauge = {0.25f, 0.25f};
    PLAYER_init_figure(0);
    PLAYER_init_figure(1);
    EXPECT_EQ(gauge, (PerSeat<float>{1, 0.25f}));
}

TEST_F(Walking, DuckingFollowsTheHeadAndStopsTheWalk) {
    trackersOpen = true;
    standHeight[0] = 1700;
    headRec[0].z = 1400;
    joy[0].buttons = CTRL_JOY_TOP;
    run(2);
    EXPECT_EQ(first.anim, Anim::Kneel);
    EXPECT_NEAR(first.animTime, 16, 0.1);
    EXPECT_EQ(speedOverOnePass(), 0);

    headRec[0].z = 1000;
    run(1);
    EXPECT_EQ(first.frame(), 24);

    headRec[0].z = 1700;
    run(50);
    EXPECT_EQ(first.anim, Anim::Walk);
    EXPECT_GT(speedOverOnePass(), 2000);
}

TEST_F(Walking, SlidesAlongSolidsButNotAlongWalls) {
    const int slot = addObject(Zone::Centre, ObjectKind::Solid, {0, 0, 1000}, {-550, 550, 1000});  // reaches 1000
    const struct {
        ObjectKind kind;
        QRCVEC from, to, expected;
    } cases[] = {
        {ObjectKind::Solid, {0, -1010, 0}, {0, -970, 0}, {-40, -1010, 0}},
        {ObjectKind::Solid, {0, -1010, 0}, {10, -970, 0}, {50, -1010, 0}},
        {ObjectKind::Solid, {1010, 0, 0}, {980, 10, 0}, {1010, 40, 0}},
        {ObjectKind::Solid, {-1010, -1010, 0}, {-990, -980, 0}, {-1000, -980, 0}},
        {ObjectKind::Wall, {0, -1010, 0}, {10, -970, 0}, {10, -1010, 0}},
        {ObjectKind::RedEgg, {0, -1010, 0}, {0, -970, 0}, {0, -970, 0}},
    };
    for (const auto& each : cases) {
        arenaObjects[0][Zone::Centre][slot].kind = each.kind;
        EXPECT_TRUE(isAt(step(each.from, each.to), each.expected)) << "case " << &each - cases;
        EXPECT_EQ(first.state, PlayerState::Walking);
    }
}

TEST_F(Walking, TwoPlayersBlockEachOtherButFourDoNot) {
    put(1, {});
    EXPECT_TRUE(isAt(step({0, -1810, 0}, {10, -1790, 0}), {10, -1810, 0}));
    numPlayers = 4;
    EXPECT_TRUE(isAt(step({0, -1810, 0}, {10, -1790, 0}), {10, -1790, 0}));
}

TEST_F(Walking, AWallTurnsThePlayerTowardsTheMiddle) {
    addObject(Zone::Centre, ObjectKind::Wall, {10000, 14000, 1000}, {3000, 100, 1000});
    put(0, {10000, 13449, 0});
    walkY[0] = 5;
    run(100);
    EXPECT_NEAR(first.heading, kPi / 10, 0.001);
    EXPECT_EQ(headRec[0].az, first.heading);
}

TEST_F(Walking, ClimbsARampAndThroughTheDoorWhichShutsBehindHim) {
    put(0, {0, 14000, 0});
    joy[0].buttons = CTRL_JOY_TOP;
    ASSERT_GT(passesUntil([] { return playerZone[0] == Zone::NorthRamp; }), 0);
    const Lift& door = lifts[0][1];
    EXPECT_NEAR(passesUntil([&] { return door.state == LiftState::Up; }), 77, 1);
    EXPECT_EQ(test::sent<LiftAtom>().front().side, 1);
    EXPECT_EQ(zoneBoxes[0][Zone::North][type22SlotByZone[Zone::North]].centre.z, 11000);

    ASSERT_GT(passesUntil([&] { return first.pos.y >= 24000; }), 0);
    joy[0].buttons = 0;
    EXPECT_NEAR(first.pos.z, 4750, 1);
    EXPECT_EQ(test::sent<NestEggsAtom>().size(), 1u);
    EXPECT_NEAR(passesUntil([&] { return door.state == LiftState::Down; }), 478, 3);
}

TEST_F(Walking, AKnockBackIsBraked) {
    put(0, {-10000, 0, 0});
    first.pushVelocity = {20000, 0, 0};
    run(1);
    EXPECT_TRUE(isAt(first.pos, {-9802, 0, 1750}));
    run(100);
    EXPECT_TRUE(isAt(first.pos, {-100, 0, 1750}));
    EXPECT_EQ(first.pushVelocity, QRCVEC{});
}

TEST_F(Walking, APitLeadsThroughTheTunnelToAFreeReturnPoint) {
    addObject(Zone::Centre, ObjectKind::InnerPit, {12000, 12000, 1500}, {900, 900, 1500});
    put(1, {-8000, -39000, 3000});
    put(0, {12000, 12000, 0});
    run(2);
    EXPECT_EQ(first.pos.y, 1e8f);

    EXPECT_NEAR(passesUntil([&] { return first.state == PlayerState::ClimbingBack; }), 100, 1);
    EXPECT_TRUE(isAt(first.pos, {-39000, 8000, 4950}, 60));
    EXPECT_EQ(playerZone[0], Zone::West);

    EXPECT_NEAR(passesUntil([&] { return first.state == PlayerState::Walking; }), 130, 1);
    EXPECT_TRUE(isAt(first.pos, {-37491, 7690, 4750}, 40));  // 1540 nearer the centre
}

TEST(Pits, SendPlayersToTheOtherLevelAndBulletsAcrossTheirOwn) {
    const struct {
        QRCVEC pit;
        int playerExit;
        QRCVEC bullet, velocity;
    } cases[] = {
        {{12000, 12000, 0}, 0, {-11000, -11000, -3000}, {14142, 14142, 7}},
        {{12000, -12000, 0}, 1, {-11000, 11000, -3000}, {14142, -14142, 7}},
        {{-12000, -12000, 0}, 2, {11000, 11000, -3000}, {-14142, -14142, 7}},
        {{-12000, 12000, 0}, 3, {11000, -11000, -3000}, {-14142, 14142, 7}},
        {{9500, 40100, 0}, 4, {-8000, -39000, 3000}, {14142, 14142, 7}},
        {{40100, -9500, 0}, 5, {-39000, 8000, 3000}, {14142, -14142, 7}},
        {{-9500, -40100, 0}, 6, {8000, 39000, 3000}, {-14142, -14142, 7}},
        {{-40100, 9500, 0}, 7, {39000, -8000, 3000}, {-14142, 14142, 7}},
    };
    for (const auto& each : cases) {
        QRCVEC position = each.pit, velocity{1, 2, 7};
        passBulletThroughPit(position, velocity);
        EXPECT_EQ(playerExitFrom(each.pit), each.playerExit);
        EXPECT_TRUE(isAt(position, each.bullet));
        EXPECT_TRUE(isAt(velocity, each.velocity));
    }
}

}  // namespace
}  // namespace vk7
