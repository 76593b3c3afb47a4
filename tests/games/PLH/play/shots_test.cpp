#include "games/PLH/play/shots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shot_fixture.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

using Shots = ShotFixture;

TEST(Bearing, PointsAlongTheHeadingsOfTheGround) {
    const struct {
        FLOAT32 x, y, bearing;
    } cases[] = {
        {0, 1000, 0},                    // +y
        {-1000, 0, 1.570796326794896F},  // -x, on the same row
        {1000, 0, 4.71238898038469F},    // +x, on the same row
        {0, -1000, kPi},                 // -y
        {-1000, 1000, kPi / 4},          // between +y and -x
        {1000, -1000, 5 * kPi / 4},      // between -y and +x
        {1000, 1000, 7 * kPi / 4},       // brought round into [0, 2 pi)
        {0, 0, 1.570796326794896F},      // the point itself: not to the +x side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_NEAR(Bearing(0, 0, c.x, c.y), c.bearing, 1e-6);
    }
}

TEST_F(Shots, AStepCrossesOneBorderOfTheCellAheadByTheBearingOfItsCorner) {
    // From (1000, 0) heading between +y and -x, climbing one in ten.
    Shot = {};
    Shot.ShotX = 1000;
    Shot.ShotAzimuth = kPi / 4;
    Shot.MinusSinAzimuth = -std::sin(Shot.ShotAzimuth);
    Shot.CosAzimuth = std::cos(Shot.ShotAzimuth);
    Shot.TanAzimuth = std::tan(Shot.ShotAzimuth);
    Shot.SinElevation = std::sin(std::atan(0.1F));
    Shot.CosElevation = std::cos(std::atan(0.1F));
    EXPECT_EQ(StepCell(), 0);  // the corner (-2500, 2500) lies left of the heading: through +y
    EXPECT_NEAR(Shot.ShotX, -1500, 0.1);
    EXPECT_NEAR(Shot.ShotY, 2500, 0.1);
    EXPECT_NEAR(Shot.ShotZ, 353.55, 0.1);  // a tenth of 2500 root 2
    EXPECT_EQ(Shot.ShotCellY, 5000);
    EXPECT_EQ(StepCell(), 3);  // now the corner (-2500, 7500) lies right of it: through -x
    EXPECT_NEAR(Shot.ShotX, -2500, 0.1);
    EXPECT_NEAR(Shot.ShotY, 3500, 0.1);
    EXPECT_EQ(Shot.ShotCellX, -5000);

    // Straight along a border, the steps take turns at the two sides.
    Shot.ShotX = -2500, Shot.ShotY = 0, Shot.ShotCellX = 0, Shot.ShotCellY = 0;
    Shot.ShotAzimuth = 0, Shot.MinusSinAzimuth = 0, Shot.CosAzimuth = 1, Shot.TanAzimuth = 0;
    EXPECT_EQ(StepCell(), 3);
    EXPECT_EQ(StepCell(), 0);
    EXPECT_EQ((QRCVEC{Shot.ShotX, Shot.ShotY, 0}), (QRCVEC{-2500, 2500, 0}));
    EXPECT_EQ(Shot.ShotCellX, -5000);
    EXPECT_EQ(Shot.ShotCellY, 5000);
}

TEST_F(Shots, AShotEntersATargetsBoxFromTheCellItStandsIn) {
    const INT16 target = standing(HitTarget, 0, {25000, 26000, 2000});
    fire(0);
    // The march of the cell (5, 4) never reaches the box; from (5, 5)'s border at 22500 it takes 31 steps.
    EXPECT_EQ(object(target).ImpactY, 25600);
    EXPECT_EQ(object(target).ImpactX, 25000);
    EXPECT_EQ(game().Score[0], 100);
    EXPECT_EQ(CurHitObjects().Targets[0].TargetHit[0], 1);
    EXPECT_EQ(CurHitObjects().Targets[0].TargetCount, 0);
    Shot.ShotX = 25000, Shot.ShotY = 22500, Shot.ShotZ = 2000;
    Shot.ShotCellX = 25000, Shot.ShotCellY = 25000;
    EXPECT_EQ(TestHitObject(target), 3100.0F * 3100.0F);
    Shot.ShotCellY = 20000;
    EXPECT_EQ(TestHitObject(target), -1.0F);  // it lies beyond this cell's square
}

TEST_F(Shots, ACylinderIsStruckWithinItsSquareAndOnlyWithinItsHeight) {
    // A Mech's cylinder of radius 1000 at (25000, 27000). The shot turns a little right of +y, which puts the
    // cylinder's edges either side of the heading 0, and aims 500 to the side of its middle at y 26700.
    const INT16 mech = enemy(3, {25000, 27000, 1700});
    fire(-std::atan2(500.0F, 4700.0F));
    EXPECT_EQ(object(mech).HitPoints, 2);
    EXPECT_EQ(game().Score[0], EnemyHitScore(3));
    EXPECT_NEAR(object(mech).ImpactY, 26000, 100);  // the square's face, not the circle's 26130

    Now += 1;
    fire(0, 0.3F);  // climbing over it: 0.3 rad reaches 3000 within a few hundred
    EXPECT_EQ(object(mech).HitPoints, 2);
}

TEST_F(Shots, AWallEndsTheShotAndTheNearestOfTwoObjectsIsStruck) {
    fire(0);
    EXPECT_EQ(Shot.ShotY, 32500);  // the dead end's far side: beyond it no room
    const INT16 far = standing(HitTarget, kCommonTargets, {25000, 29000, 2000});
    const INT16 near = standing(HitTarget, kCommonTargets, {25000, 26000, 2000});
    fire(0);
    EXPECT_EQ(CurHitObjects().Targets[kCommonTargets].TargetHit[object(near).TargetSlot], 1);
    EXPECT_EQ(CurHitObjects().Targets[kCommonTargets].TargetHit[object(far).TargetSlot], 0);
    EXPECT_EQ(game().Score[0], 250);
}

TEST_F(Shots, NoShooterStrikesItselfAndAnAimingTestLooksNoFurtherThanFourCells) {
    CreateHitObject(HitPlayer, 0, 0, 5, 4, 1, 0);  // seat 0 stands where its gun is
    BodyAt(0).BodyPos = {25000, 21000, 1460};
    const INT16 own = CurHitObjects().LastHitObject;
    Shot.ShotKind = kSeatShot, Shot.ShotSource = 0;
    EXPECT_EQ(TestHitObject(own), -1.0F);
    Shot.ShotSource = 1;
    EXPECT_GE(TestHitObject(own), -1.0F);

    const INT16 mech = enemy(3, {25000, 27000, 1700});
    Shot.ShotKind = 3, Shot.ShotSource = object(mech).Id;
    EXPECT_EQ(TestHitObject(mech), -1.0F);

    // The corridor runs on through (5, 3) to a long way behind the gun: aim back along -y.
    const INT16 behind = standing(HitTarget, 1, {25000, 14000, 2000});
    fire(kPi, 0, 0);
    EXPECT_EQ(game().Score[0], 0);  // an aiming test scores nothing
    EXPECT_EQ(CurHitObjects().Targets[1].TargetHit[object(behind).TargetSlot], 0);
}

}  // namespace
}  // namespace plh
