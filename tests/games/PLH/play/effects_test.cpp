#include "games/PLH/scene/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "games/PLH/core/animation.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "shot_fixture.h"

namespace plh {
namespace {

// A shot along +y down the corridor, dipping by the elevation.
struct Effects : ShotFixture {
    Effects() {
        Puffs = {};
        PuffIndex = 0;
        aimAlong(0);
    }
    static void aimAlong(FLOAT32 elevation) {
        Shot = {};
        Shot.MinusSinAzimuth = 0;
        Shot.CosAzimuth = 1;
        Shot.SinElevation = std::sin(elevation);
        Shot.ShotSource = 0;
    }
    static QRCVEC flashAt(int ring) { return ModelAt(LevelEffects().flashes + ring).model.mat.row(QRCMAT::Position); }
};

TEST_F(Effects, AFlashStepsBackOutOfTheFloorAndTheWallTowardsTheGun) {
    const struct {
        const char* what;
        FLOAT32 elevation;
        QRCVEC impact;
        QRCVEC placed;
    } cases[] = {
        {"on the floor, shot downwards", -0.5F, {25000, 27000, 0}, {25000, 26950, 23.97F}},
        {"under the floor", -0.5F, {25000, 27000, -40}, {25000, 26900, 7.94F}},
        {"inside the dead end's wall", 0, {25000, 33000, 2000}, {25000, 32450, 2000}},
        {"above the roof, far up", 0, {25000, 27000, 30000}, {25000, 26950, 3500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        aimAlong(c.elevation);
        const INT8 ring = CurEffects().FlashRing;
        const FlashPoint point = PlaceImpactFlash(c.impact.x, c.impact.y, c.impact.z, 0, kFlashAndPuff);
        ASSERT_TRUE(point.placed);
        EXPECT_NEAR(point.at.x, c.placed.x, 0.01);
        EXPECT_NEAR(point.at.y, c.placed.y, 0.01);
        EXPECT_NEAR(point.at.z, c.placed.z, 0.01);
        EXPECT_EQ(flashAt(ring), point.at);
        EXPECT_EQ(point.section, world().sectionAt(5, gridOf(point.at.y)));
    }
}

TEST_F(Effects, AFlashStartsLaterWithTheHitLookAndNoRoomMeansNoFlash) {
    PlaceImpactFlash(25000, 26000, 2000, -0.1F, kFlashAndPuff);
    EXPECT_FLOAT_EQ(game().FlashStart[0], -(Now + 0.1F));
    PlaceImpactFlash(25000, 26000, 2000, 0.25F, kFlashAndPuff);
    EXPECT_FLOAT_EQ(game().FlashStart[1], Now + 0.25F);
    EXPECT_EQ(CurEffects().FlashRing, 2);

    EXPECT_FALSE(PlaceImpactFlash(25000, 80000, 2000, 0, kFlashAndPuff).placed);  // 25000 back is still no room
    EXPECT_EQ(CurEffects().FlashFailed, 1);
    EXPECT_EQ(CurEffects().FlashRing, 2);

    // The aiming test moves the seat's cross-hair, and no flash.
    const FlashPoint aimed = PlaceImpactFlash(25000, 26000, 2000, 0, kCrossHairOnTarget);
    EXPECT_EQ(ModelAt(LevelEffects().aimMarkers).model.mat.row(QRCMAT::Position), aimed.at);
    EXPECT_EQ(CurEffects().FlashRing, 2);
    EXPECT_EQ(Puffs[2].Active, 0);
}

TEST_F(Effects, PuffsRiseFadeAndTheEleventhTakesTheOldest) {
    for (int puff = 0; puff < 10; ++puff) SpawnPuff(25000, 26000, FLOAT32(puff), 3);
    Now += 0.5F;
    SpawnPuff(25000, 26000, 2000, 3);
    EXPECT_EQ(Puffs[0].Z, 2000);
    EXPECT_FLOAT_EQ(Puffs[0].EndTime, Now + 1.5F);
    EXPECT_EQ(PuffIndex, 1);

    FrameTime = 0.1F;
    const FLOAT32 before = ModelAt(LevelEffects().puffs + 1).model.mat.row(QRCMAT::Position).z;
    UpdatePuffs();
    EXPECT_FLOAT_EQ(ModelAt(LevelEffects().puffs + 1).model.mat.row(QRCMAT::Position).z, before + 200);
    EXPECT_EQ(Puffs[1].Brightness, 225);  // a second left
    EXPECT_EQ(Hud.puffs[1].dstdx, 250);
    EXPECT_EQ(Puffs[0].Brightness, 245);  // fresh
    Now += 1.1F;
    UpdatePuffs();
    EXPECT_EQ(Puffs[1].Active, 0);
    EXPECT_EQ(Puffs[0].Active, 1);
}

TEST_F(Effects, ABurstBodysPartsFlyApartAndAPartOnItsFloorLandsAtOnce) {
    auto type = std::make_unique<ManType>();
    type->PartCount = 3;
    ManTypes[3] = std::move(type);
    const INT16 mech = enemy(3, {25000, 27000, 1700});
    Body& body = BodyAt(HitObjectAt(mech).BodyIndex);
    body.ManType = 3;
    for (int part = 0; part < 3; ++part) body.PartModels[part] = place({25000, 27000, part == 2 ? 0.0F : 1700.0F});
    world().EnemyBodies[world().EnemyCount++] = HitObjectAt(mech).BodyIndex;
    BodyExplode(HitObjectAt(mech).BodyIndex);
    EXPECT_EQ(body.Exploding, 1);
    for (int part = 1; part < 3; ++part) {
        SCOPED_TRACE(part);
        const QRCVEC before = body.PartVelocity[part - 1], now = body.PartVelocity[part];
        EXPECT_TRUE(before.x <= 0 || now.x <= 0) << "neighbours fly apart along x";
        EXPECT_TRUE(before.y <= 0 || now.y <= 0);
        EXPECT_EQ(std::fmod(now.z, 300.0F), 0) << "a room 3500 high throws them up by steps of 300";
    }
    const QRCVEC velocity = body.PartVelocity[0];
    FrameTime = 0.1F;
    UpdateExplosions();
    EXPECT_EQ(body.Landed[2], 1);
    EXPECT_EQ(body.Landed[0], 0);
    EXPECT_FLOAT_EQ(body.PartVelocity[0].z, velocity.z - 200);
    EXPECT_NEAR(ModelAt(body.PartModels[0]).model.mat.row(QRCMAT::Position).x, 25000 + velocity.x * 0.1F, 0.01);
    ManTypes[3].reset();
}

}  // namespace
}  // namespace plh
