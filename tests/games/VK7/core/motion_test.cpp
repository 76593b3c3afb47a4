#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fresh_game.h"
#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/player.h"
#include "games/VK7/core/timing.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

using Heading = FreshGame;
using FrameTime = FreshGame;
using Floor = FreshGame;

constexpr float kClose = 1e-4f;

TEST(Angles, StepsTakeTheShortWayAndStopAtTheTarget) {
    frameTime = 0.1f;
    EXPECT_NEAR(ANGLE_step_towards(-3, 3.1f, 1), 3.2f, kClose);
    EXPECT_NEAR(ANGLE_turn_towards(-3, 3.1f, 1), -3.08319f, kClose);
    EXPECT_NEAR(ANGLE_turn_towards(-1, 0, 2), -0.2f, kClose);
    EXPECT_EQ(ANGLE_turn_towards(0.05f, 0, 1), 0.05f);
    EXPECT_EQ(VALUE_step_towards(0, 500, 1000), 400);
    EXPECT_EQ(VALUE_step_towards(450, 500, 1000), 450);
}

TEST(Angles, TheDifferenceHasASeamButTheBisectorHasNone) {
    EXPECT_NEAR(ANGLE_diff(0.1f, -0.1f), 6.08319f, kClose);
    EXPECT_NEAR(ANGLE_diff(3, -3), 0.28319f, kClose);
    EXPECT_NEAR(ANGLE_bisect(0, -kPi / 2), -kPi / 4, kClose);
    EXPECT_NEAR(ANGLE_bisect(3, -3), kPi, kClose);
}

TEST_F(Heading, ReBasingKeepsTheHeadWhereItIsInThePod) {
    bodyHeading[1] = 1;
    headRec[1].az = 1.5f;
    players[1].heading = -3;
    PLAYER_set_heading(1);
    EXPECT_EQ(headRec[1].az, -3);
    EXPECT_NEAR(ANGLE_wrap(bodyHeading[1] + 0.5f), -3, kClose);
}

TEST_F(FrameTime, IsAsFineAfterThreeDaysAsInTheFirstMinute) {
    using namespace std::chrono_literals;
    test::Pc pod;
    TIME_start();
    const auto pass = [&](pc::Duration length) {
        pod.clock.spend(length);
        TIME_read_timer();
        TIME_frame_average();
    };
    for (int minute = 0; minute < 3 * 24 * 60; ++minute) pass(1min);
    for (int i = 0; i < 20; ++i) pass(20ms);
    for (int i = 0; i < 30'000; ++i) {
        pass(20ms);
        ASSERT_NEAR(frameTime, 0.02f, 0.0006f) << i;  // the process clock ticks every 10 ms
    }
}

void layPlatforms() {
    for (const Platform& platform : kPlatforms) {
        const int zone = platformCount[0]++;
        const QRCVEC halfSize =
            turned({platform.halfWidth, platform.halfLength, 0}, platform.headingDegrees * kRadiansPerDegree);
        zoneBoxes[0][zone][0] = {halfSize, platform.centre};
        arenaObjects[0][zone][0].kind = isRampZone(zone) ? ObjectKind::Ramp : ObjectKind::Floor;
    }
}

TEST_F(Floor, EveryRampJoinsTheCentreToItsPlatform) {
    layPlatforms();
    const QRCVEC outwards[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (int side = 0; side < kSides; ++side) {
        for (float distance = 14050; distance < 19000; distance += 100) {
            const float floor = std::clamp(distance - 15000, 0.f, 3000.f);
            const QRCVEC point = outwards[side] * distance + kUp * floor;
            const int zone = distance < 15000 ? 0 : distance < 18000 ? 1 + side : 5 + side;
            ASSERT_EQ(MOVE_floor_height(point), zone) << distance;
            ASSERT_NEAR(floorUnder(zone, point), floor, 0.1);
        }
    }
}

TEST_F(Floor, AZoneEndsAtItsEdgeAndALittleBelowItsSurface) {
    layPlatforms();
    EXPECT_EQ(MOVE_floor_height({15000, 0, 0}), Zone::Centre);
    EXPECT_EQ(MOVE_floor_height({15001, 9000, 0}), Zone::None);
    EXPECT_EQ(MOVE_floor_height({0, 0, -750}), Zone::Centre);
    EXPECT_EQ(MOVE_floor_height({0, 0, -751}), Zone::None);
    EXPECT_EQ(MOVE_floor_height({0, 17000, 1000}), Zone::NorthRamp);
    EXPECT_EQ(MOVE_floor_height({0, 17000, 999}), Zone::None);

    players[0].pos = {-30000, 0, 4750};
    EXPECT_TRUE(PLAYER_locate(0));
    players[0].pos.y = 30000;
    EXPECT_FALSE(PLAYER_locate(0));
    EXPECT_EQ(playerZone[0], Zone::West);
}

}  // namespace
}  // namespace vk7
