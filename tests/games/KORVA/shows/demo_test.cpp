// The automatic aim of the attract ride and of unattended play: the nearest baddy in sight, dragons and goblins
// within reach before all others, and none that a shot can no longer fell.
#include <gmock/gmock.h>

#include <deque>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/shows/demo.h"

namespace korva {
namespace {

struct Aim : testing::Test {
    Aim() {
        first_game = 0;
        game_setup[0].linked = 0;
        cart.part[0].model.mat = MAT_IDENTITY;
        cartOf(0, 0) = &cart;
        baddy_list[0] = nullptr;
    }
    ~Aim() override {
        cartOf(0, 0) = nullptr;
        baddy_list[0] = nullptr;
    }

    // A baddy ahead of the cart, shown on the first seat's channel unless said otherwise; the newest is first.
    BADDY& add(BaddyKind kind, FLOAT32 ahead, bool shown = true) {
        BADDY& b = baddies.emplace_back();
        b.id = INT32(baddies.size());
        b.mantype = UINT8(kind);
        for (GAMEOBJ& part : b.part) {
            part.model.mat = MAT_IDENTITY;
            part.model.mat.setRow(QRCMAT::Position, {0, ahead, 0});
        }
        b.part[0].defined = 1;
        b.part[0].shown[0] = shown ? 1 : 0;
        b.next = baddy_list[0];
        baddy_list[0] = &b;
        return b;
    }

    FLOAT32 find() { return DEMO_find_target(0, 0, &aim, &id); }

    CART cart;
    std::deque<BADDY> baddies;
    QRCVEC aim{};
    INT32 id = -1;
};

TEST_F(Aim, NothingInSightIsNoTarget) {
    add(BaddyKind::Skeleton, 500, false);
    EXPECT_EQ(find(), kNoTarget);
}

TEST_F(Aim, TheNearestIsChosenAndAFlyerWithinReachComesFirst) {
    struct Case {
        BaddyKind flyer;
        FLOAT32 flyerAhead;
        bool flyerChosen;
        FLOAT32 distance;
    };
    const Case cases[] = {
        {BaddyKind::Goblin, 40000, true, 200},  // shot from afar: counted at 200
        {BaddyKind::Dragon, 49999, true, 200},
        {BaddyKind::Goblin, 60000, false, 500},  // beyond reach it competes at its true distance
        {BaddyKind::Bat, 300, true, 300},        // any other flyer only by being nearer
    };
    for (const Case& c : cases) {
        baddies.clear();
        baddy_list[0] = nullptr;
        const INT32 skeleton = add(BaddyKind::Skeleton, 500).id;
        const INT32 flyer = add(c.flyer, c.flyerAhead).id;
        EXPECT_FLOAT_EQ(find(), c.distance) << int(c.flyer) << " " << c.flyerAhead;
        EXPECT_EQ(id, c.flyerChosen ? flyer : skeleton) << int(c.flyer) << " " << c.flyerAhead;
        EXPECT_FLOAT_EQ(aim.y, c.flyerChosen ? c.flyerAhead : 500);
    }
}

TEST_F(Aim, TheDragonIsAimedAtByItsBody) {
    BADDY& dragon = add(BaddyKind::Dragon, 70000);
    dragon.part[5].model.mat.setRow(QRCMAT::Position, {0, 80000, 3000});
    EXPECT_FLOAT_EQ(find(), 80056.227f);
    EXPECT_FLOAT_EQ(aim.z, 3000);
}

TEST_F(Aim, AFelledGhoulAndAWolfAreLeftForWhatTheShotCanStillFell) {
    const INT32 skeleton = add(BaddyKind::Skeleton, 900).id;
    add(BaddyKind::Ghoul, 400).damage = 10;  // all that it takes
    add(BaddyKind::Wolf, 300);
    EXPECT_FLOAT_EQ(find(), 900);
    EXPECT_EQ(id, skeleton);
}

}  // namespace
}  // namespace korva
