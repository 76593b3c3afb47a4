#include <cmath>
#include <numbers>

#include "games/KORVA/core/figure.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/damage_bars.h"
#include "games/KORVA/play/icons.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/play/shrapnel_pieces.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "gun_fixture.h"

namespace korva {
namespace {

QRCMAT at(QRCVEC where, QRCVEC numbers = {}) {
    QRCMAT record = MAT_IDENTITY;
    record.setRow(QRCMAT::Right, numbers);
    record.setRow(QRCMAT::Position, where);
    return record;
}

QRCVEC positionOf(const SHRAP& piece) { return piece.object.model.mat.row(QRCMAT::Position); }

void make(INT16 type, QRCMAT record, QRCVEC velocity = {}) {
    shrap_list[0] = SHRAP_create(0, shrap_list[0], &record, velocity, type);
}

using Effects = Guns;

TEST_F(Effects, ASpreadShorterThanOneStaysAtItsBase) {
    EXPECT_EQ(randomSpread({0.4f, -0.3f, 0.2f}), (QRCVEC{0.4f - 0.5f, -0.3f - 0.5f, 0}));
    EXPECT_EQ(spreadOf({3000, 4000, 0}), 5000);
}

TEST_F(Effects, PartsFlyTumblingAndFallNoFasterThanTheirLimit) {
    figure(3, 3);
    frame_time = 0.125f;
    make(kShrapPlanks, at({0, 0, 1000}), {800, 0, -4000});  // all at the one velocity
    ASSERT_EQ(pieces(), 2) << "the barrier's first part stays where it stood";
    SHRAP& plank = *shrap_list[0];
    SHRAP_process(0);
    EXPECT_EQ(positionOf(plank), (QRCVEC{100, 0, 1100 - 500})) << "the last part, 100 over the record";
    EXPECT_FLOAT_EQ(plank.velocity.z, -4000 - 1225);
    SHRAP_process(0);
    EXPECT_FLOAT_EQ(plank.velocity.z, -5225) << "already falling faster than 5000";
    EXPECT_FLOAT_EQ(plank.spin.z, std::numbers::pi_v<FLOAT32> * 0.25f);
    for (int k = 0; k < 14; ++k) SHRAP_process(0);
    EXPECT_EQ(pieces(), 0) << "gone after 2 s";
}

TEST_F(Effects, RubbleBouncesOffItsFloorBeforeGravity) {
    figure(5, 2);
    frame_time = 0.1f;
    make(kShrapRubble, at({0, 0, 550}, {1000, 0, 1}));  // floor 500, and silent
    ASSERT_EQ(pieces(), 1);
    SHRAP& stone = *shrap_list[0];
    EXPECT_EQ(stone.vector.z, 500);
    EXPECT_EQ(positionOf(stone).z, 650);
    stone.velocity = {0, 0, -2000};
    SHRAP_process(0);
    EXPECT_FLOAT_EQ(positionOf(stone).z, 500);
    EXPECT_NEAR(stone.velocity.z, 1000 - 980, 1e-3);
}

TEST_F(Effects, ASparkShowsItsSixFramesAndEndsOnTheSixthChange) {
    for (int n = 0; n < kSparkFrames; ++n) bitmap_table[Bitmap::SparkFirst + n].handle = 200 + n;
    frame_time = 0.0625f;
    make(kShrapSpark, at({1, 2, 3}));
    ASSERT_EQ(pieces(), 1);
    EXPECT_EQ(positionOf(*shrap_list[0]), (QRCVEC{1, 2, 3}));
    EXPECT_EQ(shrap_list[0]->object.bitmap->dstdx, 1000);
    std::vector<INT32> shown;
    for (int k = 0; k < 7; ++k) {
        SHRAP_process(0);
        if (pieces() > 0) shown.push_back(shrap_list[0]->object.bitmap->bitmap);
    }
    EXPECT_EQ(shown, (std::vector<INT32>{200, 201, 202, 203, 204, 205}));
    EXPECT_EQ(pieces(), 0) << "the sixth change ends it";
}

TEST_F(Effects, AFireballThatIsOneStepFromItsCartStrikesIt) {
    rider().part[0].model.mat = MAT_IDENTITY;
    rider().part[0].model.mat.setRow(QRCMAT::Position, {1000, 2000, 0});
    frame_time = 0.1f;
    make(kShrapFireball, at({0, 3000, 1300}), {0, 0, 10000});  // target game 0, seat 0, 10000 a second
    ASSERT_EQ(pieces(), 1);
    SHRAP& ball = *shrap_list[0];
    EXPECT_EQ(positionOf(ball), (QRCVEC{1000, 5000, 1300}));
    EXPECT_EQ(ball.velocity, (QRCVEC{0, -10000, 0}));
    SHRAP_process(0);
    SHRAP_process(0);
    EXPECT_EQ(rider().event, 0);
    EXPECT_NEAR(positionOf(ball).y, 3000, 1e-2);
    EXPECT_NEAR(ball.object.bitmap->dstdx, 300, 1e-3) << "it grows as it comes";
    SHRAP_process(0);
    EXPECT_EQ(rider().event, kFireballHit);
    EXPECT_EQ(pieces(), 0);
}

TEST_F(Effects, AThrownRockHomesOnItsCart) {
    figure(15, 15);
    rider().part[0].model.mat = MAT_IDENTITY;
    frame_time = 0.1f;
    make(kShrapMissile, at({0, 3000, 1000}), {0, 0, 0});
    ASSERT_EQ(pieces(), 1);
    SHRAP_process(0);
    EXPECT_EQ(positionOf(*shrap_list[0]), (QRCVEC{0, 1000, 1000}));
    SHRAP_process(0);
    EXPECT_EQ(rider().event, kMissileHit);
    EXPECT_EQ(pieces(), 0);
}

TEST_F(Effects, ASlashGrowsExactlyToItsPictureHoldsAndIsWipedAway) {
    bitmap_table[Bitmap::Slash].width = 100;
    bitmap_table[Bitmap::Slash].height = 80;
    frame_time = 0.03f;
    make(kShrapSlashRight, at({}));
    SHRAP& slash = *shrap_list[0];
    for (int k = 0; k < 3; ++k) SHRAP_process(0);
    EXPECT_EQ(slash.object.spare, kSlashHolding);
    EXPECT_EQ(slash.object.bitmap->srcdx, 100);
    EXPECT_EQ(slash.object.bitmap->srcdy, 80);
    EXPECT_FLOAT_EQ(slash.timer, 5);
    for (int k = 0; k < 17 && slash.object.spare == kSlashHolding; ++k) SHRAP_process(0);
    EXPECT_EQ(slash.object.spare, kSlashWiping);
    for (int k = 0; k < 20 && pieces() > 0; ++k) SHRAP_process(0);
    EXPECT_EQ(pieces(), 0) << "gone once wiped";
}

TEST_F(Effects, AnUnknownTypeMakesNothing) {
    make(9, at({}));
    EXPECT_EQ(pieces(), 0);
    EXPECT_EQ(msg_window.last, "Unknown shrapnel type");
}

TEST(SpinZ, TurnsTheFirstTwoRowsInTheirPlane) {
    QRCMAT m = MAT_IDENTITY;
    MAT_spin_z(&m, std::numbers::pi_v<FLOAT32> / 2);
    EXPECT_NEAR(m[0][1], 1, 1e-6);
    EXPECT_NEAR(m[1][0], -1, 1e-6);
    EXPECT_NEAR(m[0][0], 0, 1e-6);
    EXPECT_EQ(m[2][2], 1);
}

TEST_F(Guns, AThirdDamageBarIsLeftOutAndPlayGoesOn) {
    bitmap_table[Bitmap::DamageBar].width = 200;
    BADDY& one = baddy(BaddyKind::Ghoul, 1, {});
    BADDY& two = baddy(BaddyKind::Dragon, 2, {});
    BADDY& three = baddy(BaddyKind::Devil, 3, {});
    DAMAGE_bar_show(&one, 1);
    DAMAGE_bar_show(&two, 1);
    EXPECT_EQ(damage_bar_owner, (std::array<INT32, 2>{2, 1})) << "slot 1 is taken first";
    DAMAGE_bar_show(&three, 1);
    EXPECT_EQ(msg_window.last, "Cannot find unused damage bars");
    EXPECT_EQ(damage_bar_owner, (std::array<INT32, 2>{2, 1}));

    DAMAGE_bar_set(&one, 5, 10);
    EXPECT_EQ(damage_bar[1].fill.bitmap->srcdx, 100);
    EXPECT_EQ(damage_bar[1].fill.bitmap->dstdx, 100);
    DAMAGE_bar_set(&one, 15, 10);
    EXPECT_EQ(damage_bar[1].fill.bitmap->srcdx, 300) << "wider than its frame";

    DAMAGE_bar_hide(1, 1);
    EXPECT_FALSE(damage_bar[1].fill.defined) << "hidden everywhere, so freed";
    DAMAGE_bar_show(&three, 1);
    EXPECT_EQ(damage_bar_owner[1], 3);
    DAMAGE_bar_hide(0, 1);
    EXPECT_FALSE(damage_bar[0].fill.defined);
    EXPECT_FALSE(damage_bar[1].frame.defined);
}

TEST_F(Guns, NoDamageBarOutsidePlay) {
    game_mode[0] = GameMode::GameEnd;
    BADDY& one = baddy(BaddyKind::Ghoul, 1, {});
    DAMAGE_bar_show(&one, 1);
    EXPECT_FALSE(damage_bar[1].fill.defined);
}

TEST_F(Guns, TheShieldIconLosesEightRowsASecond) {
    screen_centre = {200, 150};
    frame_time = 0.25f;
    ICON_shield_show(0);
    ASSERT_TRUE(shield_icon[0].object.defined);
    EXPECT_EQ(shield_icon[0].object.bitmap->dstx, 50);
    ICON_shield_process(0);
    EXPECT_EQ(shield_icon[0].object.bitmap->srcy, 2);
    EXPECT_EQ(shield_icon[0].object.bitmap->srcdy, 62);
    EXPECT_EQ(shield_icon[0].object.bitmap->dsty, 150 + 40 + 2);
    ICON_shield_show(0);
    EXPECT_FLOAT_EQ(shield_icon[0].time_left, 8) << "a second pick-up starts the time again";
    for (int k = 0; k < 32; ++k) ICON_shield_process(0);
    EXPECT_TRUE(shield_icon[0].object.defined);
    ICON_shield_process(0);
    EXPECT_FALSE(shield_icon[0].object.defined);
}

TEST_F(Guns, ThePowerIconBlinksThroughItsLastSixSeconds) {
    frame_time = 0.25f;
    ICON_power_show(0);
    int hidden = 0;
    for (int k = 0; k < 35; ++k) {
        ICON_power_process(0);
        hidden += power_icon[0].object.shown[0] == 0;
    }
    EXPECT_EQ(hidden, 0) << "steady while more than 6 s are left";
    for (int k = 0; k < 8; ++k) {
        ICON_power_process(0);
        hidden += power_icon[0].object.shown[0] == 0;
    }
    EXPECT_GT(hidden, 0);
    for (int k = 0; k < 20; ++k) ICON_power_process(0);
    EXPECT_FALSE(power_icon[0].object.defined);
}

}  // namespace
}  // namespace korva
