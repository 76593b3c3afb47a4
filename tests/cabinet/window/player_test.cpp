#include "cabinet/window/player.h"

#include <gtest/gtest.h>

#include "tests/support/test_pc.h"

namespace {

using cabinet::Action;
using cabinet::Intent;

constexpr double kTick = 0.01;                       // seconds, as the window's
constexpr double kTopRow = 0.66, kFarColumn = 0.53;  // radians from the head, where the initials' grid has its edges

// Seat 1's body, moved by a mouse at a steady few hundred counts a second.
struct Hand : testing::Test {
    static Intent moving(double left, double up, bool alone) {
        Intent intent{.turnLeft = left * kTick, .lookUp = up * kTick};
        if (alone) intent.want(Action::AimHand);
        return intent;
    }

    void act(const Intent& intent, double seconds) {
        for (int tick = 0; tick < seconds / kTick; ++tick) player.act(intent, kTick);
    }

    double leftOfHead() const { return hand().azimuth - head().azimuth; }
    boards::Pose head() const { return pod.seats[0].insideTrak.pose(int(cabinet::Sensor::Head)); }
    boards::Pose hand() const { return pod.seats[0].insideTrak.pose(int(cabinet::Sensor::Hand)); }

    test::Pc machine;
    cabinet::Cabinet pod{machine, cabinet::profileOf("vk7"), {}};
    cabinet::Player player{pod, 0};
};

TEST_F(Hand, ReachesTheTopAndBottomRowsWhereverTheHeadLooks) {
    for (const double gaze : {-1, 1}) {
        act(moving(0, gaze * 3, false), 1);
        act(moving(0, -gaze, true), 4);
        EXPECT_GT(-gaze * hand().elevation, kTopRow) << gaze;
        EXPECT_NEAR(head().elevation, gaze * 1.35, 1e-3);
    }
    act(moving(1, 0, true), 1);
    EXPECT_GT(leftOfHead(), kFarColumn);
}

TEST_F(Hand, StaysWhereItWasPutUntilAShotIsTakenFromThere) {
    act(moving(0.5, 0.4, true), 1);
    const double left = leftOfHead(), up = hand().elevation;
    ASSERT_GT(left, 0.2);

    act(moving(0, 0, false), 2);
    act(moving(0.3, 0, false), 1);  // the head turns, and the hand goes round with it
    Intent fire;
    fire.want(Action::Fire);
    act(fire, 0.3);
    EXPECT_NEAR(leftOfHead(), left, 1e-3);
    EXPECT_NEAR(hand().elevation, up, 1e-3);

    act(moving(0, 0, false), 1);
    EXPECT_NEAR(leftOfHead(), 0, 1e-3);
}

// A dial read from the roll, such as a ring of letters, is turned by rolling the hand, and stays where it was left.
TEST_F(Hand, RollsAsFarAsAWristAndStaysRolled) {
    act(Intent{.rollRight = 0.5 * kTick}, 1);
    EXPECT_NEAR(hand().roll, 0.5, 1e-3);
    act(Intent{}, 2);
    EXPECT_NEAR(hand().roll, 0.5, 1e-3);
    act(Intent{.rollRight = -1.0 * kTick}, 3);
    EXPECT_NEAR(hand().roll, -1.4, 1e-3);
    EXPECT_NEAR(head().roll, 0, 1e-6);
}

}  // namespace
