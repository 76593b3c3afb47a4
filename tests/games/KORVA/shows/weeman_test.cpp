#include <gtest/gtest.h>

#include <numbers>

#include "../core/fresh_game.h"
#include "../scene/fresh_messages.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/figure.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/weeman.h"
#include "tests/support/test_pc.h"

namespace korva {
namespace {

constexpr int kFrames = 4;  // of each animation, at 10 a second: one a pass at the speed of 1

class Weeman : public FreshGame {
protected:
    Weeman() {
        OBJ_reset_ids();
        frame_time = 0.1f;
        game_mode[0] = GameMode::Play;
        attract_mode = {};
        weeman = {};
        weeman_pose = {};
        priority_count = 0;
        clearMessageWindows();
        cartOf(0, 0) = &carts[0];
        cart().part[0].model.mat = MAT_IDENTITY;
        cart().dir_forward = {0, 1, 0};
        auto type = std::make_unique<MANTYPE>();
        type->number = kWeemanFigure;
        type->part_count = 2;
        type->part[1] = {{0, 0, 100}, 0, 5};
        mantype_table[kWeemanFigure] = std::move(type);
        for (int n = kWeemanWatch; n <= kWeemanClimb; ++n) {
            auto animation = std::make_unique<ANIMATION>();
            animation->frame_count = kFrames;
            animation->part_count = 2;
            animation->frame_rate = 10;
            const QRCMAT3 still{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
            animation->frames.assign(kFrames, std::vector<QRCMAT3>(2, still));
            anim_table[n] = std::move(animation);
        }
    }
    ~Weeman() override {
        mantype_table = {};
        anim_table = {};
    }

    CART& cart() { return carts[0]; }
    WEEMAN& w() { return weeman[0][0]; }
    void pass(int times = 1) {
        for (int k = 0; k < times; ++k) WEEMAN_process(0, 0);
    }
    // Passes until the test holds, at most `limit`; answers how many.
    template <class Test>
    int passUntil(Test test, int limit = 60) {
        int count = 0;
        while (!test() && count < limit) {
            pass();
            ++count;
        }
        return count;
    }

    test::Pc pc;
};

TEST_F(Weeman, IsMadeOverItsCartInItsOwnModelSlotsAndFreedAgain) {
    cart().part[0].model.mat.setRow(QRCMAT::Position, {100, 200, 300});
    WEEMAN_make(0, 0);
    EXPECT_EQ(w().active, 1);
    EXPECT_EQ(w().part_count, 2);
    EXPECT_EQ(w().mode, kWeemanWatching);
    EXPECT_EQ(w().figure.anim, kWeemanWatch);
    EXPECT_EQ(w().figure.position, (QRCVEC{100, 200, 300}));
    ASSERT_TRUE(w().figure.part[1].defined);
    EXPECT_NE(w().figure.part[0].index, w().figure.part[1].index);
    EXPECT_EQ(w().figure.part[1].model.pen[0].red, 200);
    const INT16 inUse = model_slots_in_use;
    WEEMAN_free(0, 0);
    EXPECT_EQ(w().active, 0);
    EXPECT_FALSE(w().figure.part[0].defined);
    EXPECT_EQ(model_slots_in_use, inUse - 2);
}

TEST_F(Weeman, SitsAboveItsCartAlongTheCartsUp) {
    QRCMAT& m = cart().part[0].model.mat;
    m.setRow(QRCMAT::Right, {1, 0, 0});
    m.setRow(QRCMAT::Forward, {0, 0, 1});
    m.setRow(QRCMAT::Up, {0, -1, 0});
    m.setRow(QRCMAT::Position, {100, 200, 300});
    WEEMAN_make(0, 0);
    pass();
    EXPECT_EQ(w().figure.position, (QRCVEC{100, 200 - 650, 300}));
    EXPECT_EQ(weeman_pose[0].row(QRCMAT::Up), (QRCVEC{0, -1, 0}));
}

struct TurnCase {
    FLOAT32 term;  // heading x speed x frame time
    INT8 mode;
    FLOAT32 speed;
};

TEST_F(Weeman, ASharpTurnStartsASideAnimationAsFastAsTheTurn) {
    const FLOAT32 heading = std::numbers::pi_v<FLOAT32> / 2;  // the forward vector along -x
    const TurnCase cases[] = {
        {1.9f, kWeemanWatching, 1}, {2.5f, kWeemanTurnLeft, 2},   {3.5f, kWeemanTurnLeft, 3},
        {4.5f, kWeemanTurnLeft, 4}, {-2.5f, kWeemanTurnRight, 2}, {0, kWeemanWatching, 1},
    };
    for (const TurnCase& c : cases) {
        weeman = {};
        WEEMAN_make(0, 0);
        cart().dir_forward = {c.term < 0 ? 1.0f : -1.0f, 0, 0};
        cart().speed = std::abs(c.term) / (heading * frame_time);
        pass();
        EXPECT_EQ(w().mode, c.mode) << c.term;
        EXPECT_EQ(w().param_a, c.speed) << c.term;
        WEEMAN_free(0, 0);
    }
}

TEST_F(Weeman, ASideAnimationPlaysHoldsAndPlaysBack) {
    WEEMAN_make(0, 0);
    w().mode = kWeemanTurnLeft;
    w().param_a = 2;
    pass();
    EXPECT_EQ(w().figure.anim, kWeemanLeanLeft);
    EXPECT_EQ(w().figure.anim_speed, 2);
    EXPECT_EQ(passUntil([&] { return w().figure.anim_speed == 0; }), 2) << "four frames at twice the rate";
    EXPECT_EQ(w().figure.anim_frame, kFrames - 1);
    const int held = passUntil([&] { return w().figure.anim_speed < 0; });
    EXPECT_GE(held, 10);
    EXPECT_LE(held, 11);
    EXPECT_EQ(passUntil([&] { return w().mode == kWeemanWatching; }), 4);
    pass();
    EXPECT_EQ(w().figure.anim, kWeemanWatch);
}

TEST_F(Weeman, ASteepSlopeLeansItOnceUntilTheSlopeTurns) {
    WEEMAN_make(0, 0);
    cart().dir_forward = {0, 0.7f, -0.7f};
    pass();
    EXPECT_EQ(w().mode, kWeemanDiving);
    EXPECT_FLOAT_EQ(w().param_b, -0.7f);
    w().mode = w().last_mode = kWeemanWatching;
    cart().dir_forward = {0, 0.4f, -0.9f};
    pass();
    EXPECT_EQ(w().mode, kWeemanWatching) << "no second lean on a steeper slope of the same sign";
    cart().dir_forward = {0, 1, 0};
    pass();
    EXPECT_EQ(w().param_b, 0) << "level track arms it again";
    cart().dir_forward = {0, 0.8f, 0.6283185f};
    pass();
    EXPECT_EQ(w().mode, kWeemanWatching) << "exactly pi / 5 is not steep";
}

TEST_F(Weeman, ALeanOutranksATurnInTheSamePass) {
    WEEMAN_make(0, 0);
    cart().dir_forward = {-0.5f, 0.5f, 0.7f};
    cart().speed = 2.5f / (std::numbers::pi_v<FLOAT32> / 4 * frame_time);
    pass();
    EXPECT_EQ(w().mode, kWeemanClimbing);
    EXPECT_EQ(w().param_a, 2);
}

TEST_F(Weeman, AFallingRockStartlesOnlyAWatchingWeeman) {
    WEEMAN_make(0, 0);
    WEEMAN_look_up(0, 0);
    EXPECT_EQ(w().mode, kWeemanRock);
    pass();
    EXPECT_EQ(w().figure.anim, kWeemanStartled);
    w().mode = kWeemanTurnRight;
    WEEMAN_look_up(0, 0);
    EXPECT_EQ(w().mode, kWeemanTurnRight);
}

TEST_F(Weeman, OnTheTitleItWatchesThenStaysStartled) {
    game_mode[0] = GameMode::Attract;
    attract_mode[0] = kAttractTitle;
    WEEMAN_make(0, 0);
    EXPECT_EQ(w().mode, kWeemanAttract);
    passUntil([&] { return w().figure.anim == kWeemanStartled; });
    pass(kFrames + 2);
    EXPECT_EQ(w().mode, kWeemanAttract);
    EXPECT_EQ(w().figure.anim_speed, 0);
    EXPECT_EQ(w().figure.anim_frame, kFrames - 1);

    attract_mode[0] = kAttractDemo;
    WEEMAN_free(0, 0);
    WEEMAN_make(0, 0);
    EXPECT_EQ(w().mode, kWeemanWatching) << "the attract ride's weemen watch";
}

TEST_F(Weeman, AModeThatIsNoneIsSaidAndTheWeemanStillFollowsItsCart) {
    WEEMAN_make(0, 0);
    w().mode = 4;
    cart().part[0].model.mat.setRow(QRCMAT::Position, {0, 500, 0});
    pass();
    EXPECT_EQ(msg_window.last, "Unknown switch in WEEMAN process");
    EXPECT_EQ(w().figure.position, (QRCVEC{0, 500, 650}));
}

TEST_F(Weeman, TheSecondGamesFullQueueTakesItsLastPairAgain) {
    cartOf(1, 0) = &carts[0];
    WEEMAN_make(1, 0);
    priority_count = kPriorityQueue - 1;
    weeman[1][0].priority = 7;
    WEEMAN_set_priority(1, 0);
    EXPECT_EQ(priority_count, kPriorityQueue - 1);
    EXPECT_EQ(priority_array[kPriorityQueue - 1].slot, weeman[1][0].figure.part[1].index);
    EXPECT_EQ(priority_array[kPriorityQueue - 1].priority, 7);
    WEEMAN_free(1, 0);
}

}  // namespace
}  // namespace korva
