// The enemies on the ground and in the air, against their hand-worked figures.
#include "baddy_fixture.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/baddies.h"
#include "games/KORVA/scene/messages.h"

namespace korva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace type = baddy_type;

// Runs until the baddy's mode is `mode`, for at most `limit` passes; answers the passes it took.
int runUntil(BADDY& b, INT8 mode, int limit, void (*run)()) {
    for (int i = 1; i <= limit; ++i) {
        run();
        if (b.mode == mode) return i;
    }
    return -1;
}
void onePass() { BADDY_process_all(baddy_list[0]); }

TEST_F(Baddies, ASkeletonIsKnockedByACartInsideItsSquareOnItsSide) {
    const struct {
        QRCVEC at;
        int seat;
        bool knocked;
    } cases[] = {
        {{1299.9f, 0, 0}, 0, true},  // 1299 once truncated
        {{1300, 0, 0}, 0, false},    // the square is open
        {{-1300.5f, 1000, 0}, 0, false}, {{-1299, -1299, 0}, 0, true},
        {{0, 0, 0}, 1, false},  // the cart on the other side rides past
    };
    for (const auto& c : cases) {
        baddy_list[0] = BADDY_remove(baddy_list[0], 3);
        BADDY_clear_used(0);
        BADDY* b = make(type::kSkeleton);
        place(c.seat, c.at);
        cart(c.seat).velocity = {0, 5000, 0};
        cart(c.seat).event = 0;
        takeCalls();
        run();
        EXPECT_EQ(b->active, c.knocked ? 0 : 1) << c.at.x;
        EXPECT_EQ(cart(c.seat).event, c.knocked ? kSkeletonHit : 0) << c.at.x;
        EXPECT_EQ(BADDY_is_used(0, 0, 1), c.knocked) << c.at.x;
        if (c.knocked) {
            EXPECT_EQ(b->part[0].shown[0], 0);
            EXPECT_THAT(takeCalls(), Contains("debris 1 into 0 for 0 at 0 0 750 moving 0 5000 0"));
        }
        place(c.seat, {c.seat * 4000.0f, -100000, 0});
    }
}

TEST_F(Baddies, ABarrierIsSmashedByBothCartsThatReachItInOnePass) {
    BADDY* b = make(type::kBarrier, {0, 0, 0});
    place(0, {-1199, 0, 0});
    place(1, {1199, 1199, 0});
    run();
    EXPECT_EQ(cart(0).event, kBarrierHit);
    EXPECT_EQ(cart(1).event, kBarrierHit);
    EXPECT_EQ(used_baddy_count[0][0], 2);
    EXPECT_EQ(b->mode, 1);
    const auto calls = takeCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("debris 0 "); }), 2);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("debris 2 "); }), 2);
}

TEST_F(Baddies, ARockWaitsFallsBreaksAndStrikesACartUnderIt) {
    BADDY* b = make(type::kRock, {0, 0, 500});
    EXPECT_EQ(b->part[0].model.priority, -60);
    EXPECT_EQ(b->part[0].model.mat[QRCMAT::Position][2], 3500);
    place(0, {0, -15001, 0});
    run();
    EXPECT_EQ(b->mode, 1);
    place(0, {0, -14999, 0});
    run();
    EXPECT_EQ(b->mode, 0);
    EXPECT_THAT(takeCalls(), ElementsAre("weeman of 0 0 looks up", "sound 40 on card 0 volume 107 at 0 0 3500"));
    // It falls 3000 from rest, 98 faster each pass: 0.49 n (n + 1) passes 3000 at n = 78.
    EXPECT_EQ(runUntil(*b, 3, 200, onePass), 78);
    EXPECT_EQ(b->part[0].model.mat[QRCMAT::Position][2], 500);
    EXPECT_THAT(takeCalls(), ElementsAre("stop 0 on card 0", "sound 41 on card 0 volume 107 at 0 0 3500"));
    run();
    EXPECT_EQ(b->mode, 4);
    EXPECT_EQ(b->part_count, 5);
    EXPECT_EQ(b->part[4].shown[0], 1);
    EXPECT_EQ(b->part[0].model.id, b->part[3].model.id);
    run(100);
    EXPECT_EQ(b->part[1].model.mat[QRCMAT::Position][2], 200);  // on the floor, 300 under the ground
    EXPECT_EQ(b->active, 1);
    place(0, {0, -1799, 0});
    run();
    EXPECT_EQ(b->active, 0);
    EXPECT_EQ(b->mode, 2);
    EXPECT_EQ(cart(0).event, kRockHit);
    EXPECT_THAT(takeCalls(), ElementsAre("debris 6 into 0 for 0 at 0 0 500 moving 0 0 0"));
}

TEST_F(Baddies, AGhoulRisesForAnyCartNearItsFirstPartAndDiesWhenItsDyingModeIsSet) {
    BADDY* b = make(type::kGhoul);
    place(1, {0, -25001, 0});
    run(10);
    EXPECT_EQ(b->mode, 3);
    place(1, {0, -24999, 0});  // the other side's cart wakes it too
    run();
    EXPECT_EQ(b->mode, 0);
    EXPECT_NEAR(runUntil(*b, 1, 400, onePass), 300, 1);  // its rising animation is 3 s long
    place(1, {0, -19999, 0});
    run();
    EXPECT_EQ(b->anim, 5);  // the first step of its attack
    EXPECT_EQ(cart(1).event, kFighterNear);
    EXPECT_NEAR(b->heading, 0, 1e-6);  // toward seat 0's cart, which is straight behind it, turned about
    place(0, {0, -4999, 0});
    takeCalls();
    b->mode = 4;  // shot down
    run();
    EXPECT_EQ(b->anim, 7);
    EXPECT_TRUE(BADDY_is_used(0, 0, 1));
    const auto calls = takeCalls();
    EXPECT_THAT(calls, Contains("bar of 1 freed"));
    EXPECT_THAT(calls, Contains("sound 66 on card 0 volume 119 at 0 0 0"));
    run(299);
    EXPECT_EQ(b->active, 1);
    run();
    EXPECT_EQ(b->active, 0);
    EXPECT_EQ(b->part[0].shown[0], 0);
}

TEST_F(Baddies, ARockmanTurnsTowardTheNearestCartInItsStage) {
    const struct {
        INT16 stage;
        FLOAT32 from, to;
    } cases[] = {
        {0, 0, -0.01570796f},    // the cart lies to the right: a quarter turn, at a quarter turn a second
        {1, 0.5f, 0.48429204f},  // no cart in its stage: back toward heading 0
        {1, -0.01f, 0},
    };
    for (const auto& c : cases) {
        BADDY* b = make(type::kRockman);
        place(0, {10000, 0, 0});
        cart(0).stage = cart(1).stage = c.stage;
        b->heading = c.from;
        run();
        EXPECT_NEAR(b->heading, c.to, 1e-6f) << c.from;
        baddy_list[0] = BADDY_remove(baddy_list[0], 3);
    }
    BADDY* b = make(type::kRockman);
    cart(0).stage = cart(1).stage = 0;
    place(1, {1000, 1000, 1000});
    run();
    EXPECT_EQ(cart(1).event, kRockmanHit);
    EXPECT_EQ(b->active, 0);
}

TEST_F(Baddies, AWolfLeapsOutBesideTheCartThatComesAndRunsItsStagesRoute) {
    make({placement(type::kFirstWolf + 2, 1, {-100, 0, 0}), placement(type::kFirstWolf, 2, {0, 0, 0})}, 1, 1, 1);
    BADDY* wolf = baddy_list[0]->next;
    EXPECT_EQ(wolf->route, 6);  // the third run, on a later stage
    EXPECT_EQ(wolf->part[0].model.pen[0].green, 100);
    cart(0).stage = cart(1).stage = 1;
    place(0, {-100, -3499, 0});
    run();
    EXPECT_EQ(wolf->mode, 1);
    EXPECT_EQ(wolf->param_a, 0);
    EXPECT_EQ(wolf->position, (QRCVEC{-2100, 7000, 0}));
    cart(0).speed = 5000;
    run(2);
    EXPECT_EQ(wolf->speed, 8000);  // it runs no slower than this
    EXPECT_EQ(wolf->active, 1);
}

TEST_F(Baddies, ADevilsDeathCryFollowsItsBurst) {
    BADDY* b = make(type::kDevil);
    place(0, {0, -6000, 0});
    run();
    EXPECT_EQ(cart(0).event, kFighterStriking);
    takeCalls();
    b->mode = 1;
    run(300);
    const auto calls = takeCalls();
    EXPECT_THAT(calls, ElementsAre(testing::AllOf(testing::StartsWith("debris 19 into 0 for 0 at"),
                                                  testing::HasSubstr("moving 29 "), testing::EndsWith("of the figure")),
                                   testing::StartsWith("sound 72 on card 0 volume 119")));
    EXPECT_EQ(b->mode, 2);
    EXPECT_EQ(b->part[0].shown[0], 0);
    EXPECT_TRUE(BADDY_is_used(0, 0, 1));
    run(200);
    EXPECT_EQ(b->active, 1);
    run();
    EXPECT_EQ(b->active, 0);
    EXPECT_THAT(takeCalls(), Contains("bar of 1 freed"));
}

TEST_F(Baddies, ABatCirclesItsCartAndSpitsEveryTwoSecondsUnlessDormant) {
    BADDY* b = make(type::kBat);
    run();
    EXPECT_EQ(b->waypoint, 1);
    EXPECT_NEAR(b->position.x, 3481.5105f, 0.01f);
    EXPECT_NEAR(b->position.y, -93021.1308f, 0.01f);
    EXPECT_NEAR(b->position.z, 3989.4346f, 0.01f);
    EXPECT_NEAR(b->heading, 2.6788538f, 1e-5f);
    EXPECT_THAT(takeCalls(), ElementsAre(testing::StartsWith("sound 53 on card 0 volume 113")));
    run(200);
    const auto calls = takeCalls();
    EXPECT_THAT(calls, Contains(testing::AllOf(testing::StartsWith("debris 5 into 0 for 0"),
                                               testing::EndsWith("moving 0 0 6000"))));

    baddy_list[0] = BADDY_remove(baddy_list[0], 3);
    BADDY* dormant = make({placement(type::kBat, 2)}, 0);
    run(300);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_NE(dormant->position.x, 3500);  // it flies all the same
}

TEST_F(Baddies, ADragonBreathesAtTheFirstSeatInReachOnly) {
    BADDY* b = make(type::kDragon);
    place(0, {0, -10000, 0});
    place(1, {4000, -10000, 0});
    b->mode = 1;
    b->last_mode = 1;
    b->anim = 23;
    b->anim_frame = 9;
    b->prev_frame = 8;
    takeCalls();
    run();
    EXPECT_THAT(takeCalls(), ElementsAre("debris 16 into 0 for 0 at 0 10000 0 moving 0 0 20000",
                                         "sound 49 on card 0 volume 111 at 0 0 0"));
    EXPECT_EQ(cart(0).event, kFighterStriking);
    EXPECT_EQ(cart(1).event, kFighterStriking);
}

TEST_F(Baddies, AShotDownDemonFallsAwayForFiveSecondsAndIsGone) {
    BADDY* b = make(type::kDemon);
    run();
    b->mode = 1;
    run();
    EXPECT_NEAR(b->param_b, 5.02f, 1e-4f);
    run(499);
    EXPECT_EQ(b->active, 1);
    EXPECT_GT(b->position.z, 3000);  // 7000 a second up
    run();
    EXPECT_EQ(b->active, 0);
    EXPECT_TRUE(BADDY_is_used(0, 0, 1));
}

TEST_F(Baddies, AGoblinComesDownIntoItsFigureOfEightAndSpinsAwayWhenShotDown) {
    BADDY* b = make(type::kGoblin);
    EXPECT_EQ(b->part[0].model.pen[0].blue, 150);
    run();
    // 5500 above its place, coming down 5000 a second, and 0.01 s into its figure of eight.
    EXPECT_NEAR(b->position.x, -14.99975f, 1e-3f);
    EXPECT_NEAR(b->position.y, 1499.70001f, 1e-3f);
    EXPECT_NEAR(b->position.z, 5469.99867f, 1e-2f);
    EXPECT_THAT(takeCalls(), ElementsAre(testing::StartsWith("sound 6")));  // 60 or 61, by chance
    place(0, {0, -9999, 0});
    run();
    EXPECT_EQ(cart(0).event, kFighterNear);  // measured on the ground from its home
    const FLOAT32 facing = b->heading;
    b->mode = 1;
    run();
    EXPECT_NEAR(b->heading - facing, 0.0942478f, 1e-5f);  // 3 pi a second
    EXPECT_THAT(takeCalls(), Contains(testing::StartsWith("sound 62 on card 0 volume 118")));
}

TEST_F(Baddies, AWaterfallSoundsWhereItIsShownAndStartsAgainWhenItsSoundEnds) {
    make({placement(type::kWaterfall, 1, {5, 6, 7})}, 0);
    run();
    EXPECT_THAT(takeCalls(), IsEmpty());  // dormant
    make({placement(type::kWaterfall, 1, {5, 6, 7})}, 1);
    run(3);
    EXPECT_THAT(takeCalls(), ElementsAre("sound 35 on card 0 volume 115 at 5 6 7"));
    sound_clock_now = 1;  // its end
    run();
    EXPECT_EQ(baddy_list[0]->sound_slot[0], -1);
    run();
    EXPECT_THAT(takeCalls(), ElementsAre("sound 35 on card 0 volume 115 at 5 6 7"));
}

}  // namespace
}  // namespace korva
