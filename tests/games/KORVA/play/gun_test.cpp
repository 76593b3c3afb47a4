#include <cmath>

#include "games/KORVA/core/figure.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/damage_bars.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "gun_fixture.h"

namespace korva {
namespace {

constexpr RayBox kCube{-10, -10, -10, 10, 10, 10};

struct RayCase {
    const char* what;
    QRCVEC origin, direction;
    FLOAT32 distance;  // -1 none
    QRCVEC hit;
};

TEST(RayBox, EntersTheNearestFaceOrNothing) {
    const FLOAT32 diagonal = std::sqrt(90.0f * 90.0f * 2);
    const RayCase cases[] = {
        {"straight at a face", {0, -100, 0}, {0, 1, 0}, 90, {0, -10, 0}},
        {"a long direction is the same ray", {0, -100, 0}, {0, 1000, 0}, 90, {0, -10, 0}},
        {"from above", {3, 4, 60}, {0, 0, -2}, 50, {3, 4, 10}},
        {"into an edge, the lower axis taken", {-100, -100, 0}, {1, 1, 0}, diagonal, {-10, -10, 0}},
        {"along a face's plane", {10, -100, 0}, {0, 1, 0}, 90, {10, -10, 0}},
        {"from inside", {0, 0, 0}, {0, 1, 0}, -1, {}},
        {"away from it", {0, 100, 0}, {0, 1, 0}, -1, {}},
        {"past its side", {0, -100, 11}, {0, 1, 0}, -1, {}},
        {"past an edge", {-100, -100, 0}, {1, 1.3f, 0}, -1, {}},
        {"with no direction", {0, -100, 0}, {0, 0, 0}, -1, {}},
    };
    for (const RayCase& c : cases) {
        QRCVEC hit{-7, -7, -7};
        const FLOAT32 d = COLL_ray_box(kCube, &c.origin, &c.direction, &hit);
        EXPECT_NEAR(d, c.distance, 1e-3) << c.what;
        if (c.distance < 0) {
            EXPECT_EQ(hit, (QRCVEC{-7, -7, -7})) << c.what << ": the hit point is left alone";
            continue;
        }
        EXPECT_NEAR(hit.x, c.hit.x, 1e-3) << c.what;
        EXPECT_NEAR(hit.y, c.hit.y, 1e-3) << c.what;
        EXPECT_NEAR(hit.z, c.hit.z, 1e-3) << c.what;
    }
}

TEST_F(Guns, TheNearestTargetUnderTheRayIsTaken) {
    figure(int(BaddyKind::Skeleton), 2);
    baddy(BaddyKind::Skeleton, 11, {0, 5000, 0});
    baddy(BaddyKind::Skeleton, 12, {0, 3000, 0});
    baddy(BaddyKind::Skeleton, 13, {0, 3000, 0});     // as near as 12, and later in the list
    baddy(BaddyKind::Skeleton, 14, {0, 2000, 0}, 2);  // on the other channel only
    baddy(BaddyKind::Skeleton, 15, {300, 1000, 0});   // off the ray
    QRCVEC hit{};
    EXPECT_FLOAT_EQ(GUN_find_target(0, 0, &hit), 2900);
    EXPECT_EQ(aim_kind[0], kAimBaddy);
    EXPECT_EQ(aim_id[0], 13) << "the head of the list is met first";
    EXPECT_EQ(hit, (QRCVEC{0, 2900, 0}));

    EXPECT_FLOAT_EQ(GUN_find_target(0, 1, &hit), 1900) << "the second slot sees the second channel";
    EXPECT_EQ(aim_id[0], 14);
}

TEST_F(Guns, TheOtherCartIsATargetThatABaddyAsNearBeats) {
    figure(int(BaddyKind::Skeleton), 2);
    other().part[0].shown = {1, 0};
    other().part[0].model.mat.setRow(QRCMAT::Position, {0, 3700, 0});  // its box begins at 2900
    QRCVEC hit{};
    EXPECT_FLOAT_EQ(GUN_find_target(0, 0, &hit), 2900);
    EXPECT_EQ(aim_kind[0], kAimOtherCart);
    EXPECT_EQ(aim_id[0], 1);

    baddy(BaddyKind::Skeleton, 21, {0, 3000, 0});
    GUN_find_target(0, 0, &hit);
    EXPECT_EQ(aim_kind[0], kAimBaddy);
    EXPECT_EQ(aim_id[0], 21);
}

TEST_F(Guns, NothingWithinRangeIsNoTarget) {
    figure(int(BaddyKind::Skeleton), 2);
    baddy(BaddyKind::Skeleton, 31, {0, 100100, 0});  // its box begins at 100000
    aim_kind[0] = kAimBaddy;
    aim_id[0] = 31;
    QRCVEC hit{};
    EXPECT_EQ(GUN_find_target(0, 0, &hit), -1);
    EXPECT_EQ(aim_kind[0], kAimNothing);
    EXPECT_EQ(aim_id[0], 0);
}

TEST_F(Guns, TheDragonIsAimedAtByItsBody) {
    figure(int(BaddyKind::Dragon), 6);
    BADDY& dragon = baddy(BaddyKind::Dragon, 41, {0, 3000, -2000});  // its first part is far under the ray
    dragon.part[5].model.mat.setRow(QRCMAT::Position, {0, 3000, 0});
    QRCVEC hit{};
    EXPECT_FLOAT_EQ(GUN_find_target(0, 0, &hit), 2900);
}

TEST_F(Guns, TheSightTurnsRedOnATargetAndAShotDrawsItsBeam) {
    figure(int(BaddyKind::Switch), 2);
    SIGHT_init(0);
    GUN_fire(0, 0);
    const PIXCOL yellow{255, 255, 0, 0}, red{255, 0, 0, 0};
    EXPECT_EQ(sight_obj[0].bitmap->startcolor.green, yellow.green);

    rider().fire = 1;
    rider().part[0].shown = {1, 0};
    GUN_fire(0, 0);
    EXPECT_EQ(rider().beam_end, (QRCVEC{0, 50000, 0})) << "a miss ends 50000 along the line of sight";
    EXPECT_EQ(rider().shot_point, rider().beam_end);
    ASSERT_TRUE(rider().beam[0].defined);
    EXPECT_EQ(rider().beam[0].spare, 0);
    EXPECT_EQ(rider().beam[0].model.pen[0].blue, 0) << "yellow";
    EXPECT_EQ(rider().beam[0].model.pen[0].flags, 2);
    EXPECT_TRUE(rider().beam[1].shown[0]);
    EXPECT_FLOAT_EQ(rider().beam_time, 0.1f);

    baddy(BaddyKind::Switch, 51, {0, 3000, 0});
    rider().power_time = 5;
    GUN_fire(0, 0);
    EXPECT_EQ(sight_obj[0].bitmap->startcolor.green, red.green);
    EXPECT_EQ(rider().beam_end, (QRCVEC{0, 2900, 0}));
    EXPECT_EQ(rider().beam[0].spare, 1);
    EXPECT_EQ(rider().beam[0].model.pen[0].red, 0) << "the power gun's hit is blue";
    EXPECT_EQ(rider().beam[0].model.pen[0].blue, 255);
    EXPECT_EQ(rider().score, 500) << "the hit went to the switch";
    SIGHT_free(0);
    EXPECT_FALSE(sight_obj[0].defined);
}

TEST_F(Guns, AHitOnTheOtherCartScoresNothing) {
    other().part[0].shown = {1, 0};
    other().part[0].model.mat.setRow(QRCMAT::Position, {0, 3700, 0});
    rider().fire = 1;
    GUN_fire(0, 0);
    EXPECT_EQ(rider().beam_end, (QRCVEC{0, 2900, 0}));
    EXPECT_EQ(rider().beam[0].spare, 1);
    EXPECT_EQ(rider().score, 0);
}

// The baddies that take several hits, each hit in the same place.
struct ManyHitsCase {
    const char* what;
    BaddyKind kind;
    INT8 mode;  // before the first hit
    bool power;
    FLOAT32 height;  // of the hit; the parts stand at 0, 100, 200 ...
    int hits;
    FLOAT32 damage;
    INT8 modeAfter;
    INT32 score;
};

TEST_F(Guns, HitsAddDamageUntilTheBaddyFalls) {
    const ManyHitsCase cases[] = {
        {"ghoul, powered, low: 5 a hit", BaddyKind::Ghoul, 0, true, 50, 2, 10, 4, 1000},
        {"ghoul, high: 2 a hit", BaddyKind::Ghoul, 0, false, 150, 3, 6, 0, 1500},
        {"second ghoul, low", BaddyKind::SecondGhoul, 0, false, 50, 10, 10, 4, 5000},
        {"dragon, hurt", BaddyKind::Dragon, 1, false, 900, 1, 1, 3, 500},
        {"dragon, felled", BaddyKind::Dragon, 1, false, 900, 10, 10, 2, 5000},
        {"demon, high: 4 a hit", BaddyKind::Demon, 0, false, 800, 3, 10, 1, 300},
        {"devil scores only below 10", BaddyKind::Devil, 0, true, 50, 4, 20, 1, 1000},
        {"a fleeing devil keeps its mode", BaddyKind::Devil, 2, false, 1500, 10, 20, 2, 2500},
        {"goblin, low: 2 a hit", BaddyKind::Goblin, 0, false, 50, 5, 10, 1, 500},
    };
    for (const ManyHitsCase& c : cases) {
        figure(int(c.kind), 2);
        baddies.clear();
        baddy_list = {};
        rider().score = 0;
        rider().power_time = c.power ? 1.0f : 0.0f;
        BADDY& b = baddy(c.kind, 61, {0, 3000, 0});
        b.mode = c.mode;
        const QRCVEC at{0, 2900, c.height};
        for (int k = 0; k < c.hits; ++k) COLL_do_hits(0, 0, kAimBaddy, 61, &at, 0);
        EXPECT_FLOAT_EQ(b.damage, c.damage) << c.what;
        EXPECT_EQ(b.mode, c.modeAfter) << c.what;
        EXPECT_EQ(rider().score, c.score) << c.what;
        EXPECT_EQ(b.active, 1) << c.what << ": its own process takes it away";
        EXPECT_EQ(pieces(), c.hits) << c.what << ": a spark a hit";
        SHRAP_free_all(0);
    }
}

TEST_F(Guns, OneHitFellsTheOthersAndScatterTheirParts) {
    figure(int(BaddyKind::Skeleton), 3);
    figure(int(BaddyKind::Bat), 2);
    BADDY& skeleton = baddy(BaddyKind::Skeleton, 71, {0, 3000, 0}, 3);
    game_setup[0].view = 3;
    const QRCVEC at{0, 2900, 0};
    COLL_do_hits(0, 0, kAimBaddy, 71, &at, 0);
    EXPECT_EQ(rider().score, 100);
    EXPECT_EQ(skeleton.active, 0);
    EXPECT_EQ(skeleton.part[0].shown, (std::array<UINT8, 2>{0, 0})) << "hidden on both channels that see the game";
    EXPECT_TRUE(BADDY_is_used(0, 0, 71)) << "it will not come back when its stage is ridden again";
    EXPECT_EQ(pieces(), 3) << "a piece for each part";

    baddy(BaddyKind::Bat, 72, {0, 3000, 0});
    COLL_do_hits(0, 0, kAimBaddy, 72, &at, 0);
    EXPECT_EQ(rider().score, 200);
    EXPECT_EQ(pieces(), 3 + 2 + 1) << "its two parts and a spark";
    EXPECT_EQ(shrap_list[0]->type, kShrapSpark) << "the spark comes last";
}

// The rest of the kinds that a hit acts on at once: what it scores, what flies off, and whether the baddy stays.
struct OneHitCase {
    const char* what;
    BaddyKind kind;
    int figure, parts;  // the figure that the debris is made of
    INT32 score;
    int pieces;      // the debris's pieces and the spark
    INT16 lastType;  // of the piece made last
    bool stays;
};

TEST_F(Guns, EachKindScoresItsValueAndBreaksAsItsFigureSays) {
    const OneHitCase cases[] = {
        {"barrier: its planks but the first, a spark", BaddyKind::Barrier, 3, 3, 50, 2 + 1, kShrapSpark, false},
        {"gargoyle: its parts, a spark", BaddyKind::Gargoyle, 4, 2, 100, 2 + 1, kShrapSpark, false},
        {"rock: its rubble but the first", BaddyKind::Rock, 5, 3, 50, 2, kShrapRubble, false},
        {"rock pile: stones, and it stands", BaddyKind::PileRight, 12, 2, 50, 2, kShrapPile, true},
        {"rockman: its parts", BaddyKind::Rockman, 15, 2, 200, 2, kShrapRockman, false},
        {"wolf: four drops of fur, and it runs on", BaddyKind::Wolf, 29, 1, 50, 4, kShrapDrops, true},
    };
    for (const OneHitCase& c : cases) {
        figure(c.figure, c.parts);
        baddies.clear();
        baddy_list = {};
        used_baddy_count = {};
        rider().score = 0;
        BADDY& b = baddy(c.kind, 91, {0, 3000, 0});
        b.damage = 250;  // a rock's ground, a pile's floor
        b.param_b = 300;
        b.speed = 3000;
        const QRCVEC at{0, 2900, 0};
        COLL_do_hits(0, 0, kAimBaddy, 91, &at, 0);
        EXPECT_EQ(rider().score, c.score) << c.what;
        EXPECT_EQ(b.active, c.stays ? 1 : 0) << c.what;
        EXPECT_EQ(BADDY_is_used(0, 0, 91), !c.stays) << c.what;
        EXPECT_EQ(b.part[0].shown[0], c.stays ? 1 : 0) << c.what;
        EXPECT_EQ(pieces(), c.pieces) << c.what;
        ASSERT_NE(shrap_list[0], nullptr) << c.what;
        EXPECT_EQ(shrap_list[0]->type, c.lastType) << c.what;
        if (c.kind == BaddyKind::Rock) {
            EXPECT_EQ(b.param_b, 0) << "a hit rock keeps nothing";
            EXPECT_FLOAT_EQ(shrap_list[0]->vector.z, 250 - 500) << "its rubble lands below its ground";
        }
        SHRAP_free_all(0);
        mantype_table[static_cast<std::size_t>(c.figure)].reset();
    }
}

TEST_F(Guns, SwitchesAndPassingShotsLeaveTheBaddyStanding) {
    BADDY& lever = baddy(BaddyKind::Switch, 81, {0, 3000, 0});
    baddy(BaddyKind::Waterfall, 82, {0, 3000, 0});
    baddy(static_cast<BaddyKind>(6), 83, {0, 3000, 0});  // a kind without hits
    const QRCVEC at{0, 2900, 0};
    COLL_do_hits(0, 0, kAimBaddy, 81, &at, 0);
    COLL_do_hits(0, 0, kAimBaddy, 81, &at, 0);
    EXPECT_EQ(lever.damage, 1);
    EXPECT_EQ(rider().score, 1000);
    COLL_do_hits(0, 0, kAimBaddy, 82, &at, 0);
    EXPECT_EQ(rider().score, 1000);
    EXPECT_TRUE(msg_window.last.empty());
    COLL_do_hits(0, 0, kAimBaddy, 83, &at, 0);
    EXPECT_EQ(msg_window.last, "Unknown switch in update sight 6");
    COLL_do_hits(0, 0, kAimBaddy, 99, &at, 0);
    EXPECT_EQ(msg_window.last, "Cannot find baddy 99 (COLL_do_hits)");
    COLL_do_hits(0, 0, kAimOtherCart, 1, &at, 0);
    EXPECT_EQ(rider().score, 1000);
    for (const auto [game, slot, list] : {std::array{5, 0, 0}, {0, 2, 0}, {0, -1, 0}, {2, 0, 0}, {0, 0, 4}}) {
        COLL_do_hits(INT16(game), INT16(slot), kAimBaddy, 81, &at, INT16(list));
        GUN_show_beam(INT16(game), INT16(slot), 1);
    }
    EXPECT_EQ(rider().score, 1000) << "a game, slot or list that names no cart here does nothing";
    EXPECT_EQ(pieces(), 0);
}

}  // namespace
}  // namespace korva
