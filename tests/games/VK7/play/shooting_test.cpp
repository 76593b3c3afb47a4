#include "games/VK7/play/ballistics.h"
#include "games/VK7/play/bounds.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/scene/overlays.h"
#include "pc/runtime.h"
#include "world.h"

namespace vk7 {
namespace {

// Row 0's muzzle is at (0, -8589, 1917), and points at row 1's back.
class Shooting : public World {
protected:
    Shooting() { lineUp(); }

    void lineUp() {
        put(0, {0, -10000, 0});
        put(1, {0, -5000, 0});
        second.pushVelocity = {};
    }

    // Until the pass in which the hit has taken effect.
    HitKind shoot() {
        joy[0].buttons = CTRL_JOY_TRIGGER;
        passesUntil([&] { return bullet.prevType == BulletType::Flying; });
        joy[0].buttons = 0;
        passesUntil([&] { return bullet.prevType != BulletType::Flying; });
        return bullet.lastHit;
    }

    Bullet& bullet = bullets[0];
};

TEST(RayAndBox, MeetAtTheNearFaceOrNotAtAll) {
    const Bounds box{{-1, -1, -1}, {1, 1, 1}};
    const auto hit = RAY_hit_box(box, {-4, -4.5f, 0}, {0.6f, 0.8f, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5, 1e-4);
    EXPECT_TRUE(isAt(hit->point, {-1, -0.5f, 0}, 1e-4f));

    EXPECT_FALSE(RAY_hit_box(box, {0, 0, 0}, {1, 0, 0})) << "from inside";
    EXPECT_FALSE(RAY_hit_box(box, {3, 0, 0}, {1, 0, 0})) << "behind";
    EXPECT_FALSE(RAY_hit_box(box, {-3, 2, 0}, {1, 0, 0})) << "alongside";
}

TEST_F(Shooting, TheSightSitsOnTheNearestVisibleThing) {
    frameRendered = true;
    const ARENAOBJ& sight = sightObject[0];
    const int block = addObject(Zone::Centre, ObjectKind::Solid, {0, 6000, 1500}, {500, 500, 1500});
    run(1);
    EXPECT_TRUE(isAt(sight.position(), {0, -5450, 1917}));
    EXPECT_EQ(sight.bitmap.dstdx, 2104);
    EXPECT_EQ(sight.bitmap.startcolor.green, 0);

    put(1, {9000, 0, 0});
    run(1);
    EXPECT_TRUE(isAt(sight.position(), {0, 5500, 1917}));
    EXPECT_EQ(sight.bitmap.startcolor.green, 100);

    arenaObjects[0][Zone::Centre][block].viewState[0] = ViewState::KeptOut;
    run(1);
    EXPECT_TRUE(isAt(sight.position(), {0, 12911, 1917}));
    EXPECT_EQ(sight.bitmap.dstdx, 4866);
    EXPECT_EQ(sight.bitmap.startcolor.green, 255);
}

TEST_F(Shooting, TellsWhatWasStruck) {
    addObject(Zone::Centre, ObjectKind::Delivery, {8000, 8000, 1000}, {2000, 2000, 1000});
    const struct {
        QRCVEC point;
        std::optional<HitKind> expected;
    } cases[] = {
        {{0, 0, -1}, HitKind::Floor},
        {{0, 16500, 900}, HitKind::Floor},
        {{0, 16500, 1100}, std::nullopt},
        {{20000, 20000, -4000}, std::nullopt},
        {{20000, 20000, -5001}, HitKind::Nothing},
        {{0, 0, 50001}, HitKind::Nothing},
        {{6500, 8000, 1000}, HitKind::Object},
        {{8000, 8000, 1000}, std::nullopt},
        {{449, -5000, 2000}, HitKind::Player},
        {{450, -5000, 2000}, std::nullopt},
        {{0, -10000, 2000}, std::nullopt},
        {{0, -39000, 38000}, HitKind::Wyvorn},
    };
    for (const auto& each : cases) {
        bullet.type = BulletType::Flying;
        bullet.setPosition(each.point);
        BULLET_hit(0);
        const auto struck = bullet.type == BulletType::Striking ? std::optional(bullet.lastHit) : std::nullopt;
        EXPECT_EQ(struck, each.expected) << "case " << &each - cases;
    }
}

TEST_F(Shooting, AHitScoresKnocksBackAndPasses) {
    second.hitTimer = 2;
    ASSERT_EQ(shoot(), HitKind::Player);
    EXPECT_EQ(second.state, PlayerState::Hit);
    EXPECT_TRUE(second.anim == Anim::HitBackLeft || second.anim == Anim::HitBackRight);
    EXPECT_EQ(playerScore[0], 25);
    EXPECT_EQ(guruShot[0], GuruShot::HitPlayer);

    EXPECT_NEAR(passesUntil([&] { return bullet.type == BulletType::Ready; }), 100, 1);
    EXPECT_EQ(second.state, PlayerState::Walking);
    EXPECT_TRUE(isAt(second.pos, {0, 550, 1750}, 10));
    EXPECT_EQ(shotsFired[0], 1);
}

TEST_F(Shooting, TheSecondBasicHitInTwoSecondsKnocksOutExceptInTheLesson) {
    second.hitTimer = 2;
    EXPECT_EQ(shoot(), HitKind::Player);
    lineUp();
    game_mode[0] = GameMode::Lesson;
    EXPECT_EQ(shoot(), HitKind::Player);

    run(200);
    lineUp();
    game_mode[0] = GameMode::Play;
    EXPECT_EQ(shoot(), HitKind::Player) << "the window has closed";
    lineUp();
    EXPECT_EQ(shoot(), HitKind::KnockOut);
    EXPECT_EQ(second.state, PlayerState::Fallen);
}

TEST_F(Shooting, ThePowerGunHitsAtOnceAndNeedsEightMoreHitsToKnockOut) {
    basicGun[0] = false;
    second.hitTimer = 2;
    for (int hits = 1; hits <= 8; ++hits) {
        ASSERT_EQ(shoot(), HitKind::Player);
        EXPECT_EQ(playerScore[0], 25 * hits);
        lineUp();
    }
    EXPECT_EQ(shoot(), HitKind::KnockOut);
}

TEST_F(Shooting, APowerShotAtNothingEndsAtTheSight) {
    basicGun[0] = false;
    put(0, {0, -10000, 0}, kPi / 4);
    bullet.type = BulletType::Flying;
    const QRCVEC muzzle = bullet.position();
    BULLET_update(0);
    EXPECT_NEAR(length(bullet.position() - muzzle), 21500, 1);
    EXPECT_EQ(bullet.type, BulletType::Ready);
}

TEST_F(Shooting, AnUnknownBulletTypeEndsTheProgram) {
    bullet.type = static_cast<BulletType>(2);
    EXPECT_THROW(BULLET_update(0), pc::ProgramExit);
}

}  // namespace
}  // namespace vk7
