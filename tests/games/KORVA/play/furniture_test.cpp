// The track's furniture and its pick-ups, against their hand-worked figures.
#include "baddy_fixture.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/baddies.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace type = baddy_type;

TEST_F(Baddies, AShotThrowsASwitchToItsNextBranchAndTheNextShotWaitsForTheSwing) {
    const struct {
        int type;
        INT8 from, to;
    } throws[] = {
        {type::kSwitchMiddleRight, 0, 2}, {type::kSwitchMiddleRight, 2, 0}, {type::kSwitchMiddleRight, 1, 1},
        {type::kSwitchMiddleLeft, 0, 1},  {type::kSwitchMiddleLeft, 1, 0},  {type::kSwitchMiddleLeft, 2, 2},
        {type::kSwitchThreeWay, 0, 2},    {type::kSwitchThreeWay, 1, 0},    {type::kSwitchThreeWay, 2, 1},
    };
    for (const auto& t : throws) {
        baddy_list[0] = BADDY_remove(baddy_list[0], 3);
        BADDY* b = make(t.type);
        b->mode = t.from;
        b->damage = 1;
        takeCalls();
        run();
        EXPECT_EQ(b->mode, t.to) << t.type << " from " << int(t.from);
        EXPECT_EQ(b->damage, 2);
        EXPECT_THAT(takeCalls(), ElementsAre("sound 47 on card 0 volume 109 at 0 0 0"));
    }
    BADDY* b = baddy_list[0];  // the last, thrown to the left, swung once already
    run(6);
    EXPECT_NEAR(b->param_a, 0.2199115f, 1e-5f);  // pi a second for 7 passes, short of 2 pi / 25
    run();
    EXPECT_NEAR(b->param_a, 0.251327f, 1e-6f);
    int passes = 8;
    for (; b->damage != 0 && passes < 300; ++passes) run();
    EXPECT_NEAR(passes, 201, 1);  // ready again 2 s after the throw
    place(0, {0, -3499, 0});
    run();
    EXPECT_EQ(cart(0).branch_choice, 1);  // left
    EXPECT_EQ(b->part[0].model.priority, 0);
}

TEST_F(Baddies, ABufferWarnsACartInItsLaneAndEndsTheRideOfOneStoppedAgainstIt) {
    const struct {
        QRCVEC at;
        INT32 event;
    } cases[] = {
        {{999, -2499, 0}, kFighterStriking},
        {{1000, -100, 0}, kNoEvent},  // the lane is open at its sides
        {{0, -24999, 0}, kFighterNear},
        {{0, -25001, 0}, kNoEvent},
    };
    BADDY* b = make(type::kBuffer);
    for (const auto& c : cases) {
        place(0, c.at);
        cart(0).event = 0;
        run();
        EXPECT_EQ(cart(0).event, c.event) << c.at.x << " " << c.at.y;
    }
    cart(0).time_left = 50;
    cart(0).ride_state = RideState::Stopped;
    place(0, {0, -2000, 0});
    run();
    EXPECT_EQ(cart(0).time_left, 0);
    EXPECT_EQ(b->active, 1);
}

TEST_F(Baddies, ALeftCobwebTearsOnlyForACartOnTheFirstSide) {
    BADDY* b = make(type::kCobwebLeft);
    place(1, {0, -1000, 0});
    run();
    EXPECT_EQ(b->active, 1);
    place(0, {0, -1499, 0});
    run();
    EXPECT_EQ(b->active, 0);
    EXPECT_EQ(b->part[0].shown[0], 1);  // torn, but still there
    EXPECT_THAT(takeCalls(), ElementsAre("sound 63 on card 0 volume 107 at 0 -1499 0"));
    EXPECT_FALSE(BADDY_is_used(0, 0, 1));
}

TEST_F(Baddies, TheSkeletonBarrierAndTheRockEntriesOpenForACartNearThem) {
    BADDY* barrier = make({placement(type::kSkeletonBarrier, 1), placement(type::kRearEntry, 2, {0, 10000, 0}),
                           placement(type::kTunnelEntry, 3, {0, 20000, 0})});
    BADDY* tunnel = barrier;
    BADDY* rear = tunnel->next;
    barrier = rear->next;
    place(0, {0, 1999, 0});
    place(1, {0, 18001, 0});
    run();
    EXPECT_EQ(barrier->part[0].model.mask, 1);
    EXPECT_EQ(rear->part[0].model.mask, 0);
    EXPECT_EQ(tunnel->part[0].model.mask, 2);  // the bit of the cart's side
    place(0, {0, 8500, 0});
    run();
    EXPECT_EQ(rear->part[0].model.mask, 1);
}

TEST_F(Baddies, EachBonusOfAStageAddsItsSecondsAndAnnouncesItselfUntilTheTableEnds) {
    bonus_time[0] = {10, 20, 30, 40};
    cart(0).time_left = 0;
    place(0, {0, -2999, 0});
    const struct {
        std::string announcement;
        FLOAT32 time;
    } bonuses[] = {
        {"speech 100 on card 0 volume 117", 10},
        {"speech 0 on card 0 volume 117", 30},
        {"speech 0 on card 0 volume 117", 60},
        {"", 60},  // a fourth, for which the stage-time file has no seconds: nothing
        {"", 60},
    };
    int id = 1;
    for (const auto& bonus : bonuses) {
        BADDY* b = make({placement(type::kBonusTime, id++)});
        takeCalls();
        run();
        EXPECT_EQ(b->param_a, 1);
        EXPECT_EQ(cart(0).time_left, bonus.time);
        auto calls = takeCalls();
        std::erase_if(calls, [](const std::string& c) { return c.starts_with("stop"); });
        if (bonus.announcement.empty()) {
            EXPECT_THAT(calls, IsEmpty());
        } else {
            EXPECT_THAT(calls, ElementsAre(bonus.announcement));
        }
        run();
        EXPECT_EQ(cart(0).time_left, bonus.time);  // each seat collects a bonus once
    }
    EXPECT_EQ(cart(0).stage_counter, 5);
}

TEST_F(Baddies, TwoCartsThroughAPowerUpInOnePassBothCollectIt) {
    BADDY* b = make(type::kExtraTime);
    EXPECT_EQ(b->part[0].defined, 1);
    EXPECT_NE(b->part[0].bitmap, nullptr);
    place(0, {-1000, 0, 800});
    place(1, {600, 600, 0});
    run();
    EXPECT_EQ(cart(0).event, kTimePickUp);
    EXPECT_EQ(cart(1).event, kTimePickUp);
    EXPECT_EQ(b->active, 0);
    EXPECT_EQ(b->part[0].shown[0], 0);
    EXPECT_EQ(used_baddy_count[0][0], 2);
}

TEST_F(Baddies, TheKorvaSpriteFadesInForTheFirstSeatToComeNearAndEndsOnceItIsPassed) {
    make({placement(type::kKorva, 1)}, 1, 1);
    BADDY* b = make({placement(type::kKorva, 1)}, 1, 0);  // seen from both sides
    ASSERT_EQ(b->side_mask, 3);
    EXPECT_EQ(b->part[0].bitmap->transparency, 0);
    place(1, {0, -14000, 500});
    run();
    EXPECT_EQ(b->damage, 1);
    EXPECT_EQ(b->part[0].bitmap->transparency, 1);  // 170 a second
    place(1, {0, -100000, 0});
    place(0, {0, -14000, 500});
    run(10);
    EXPECT_EQ(b->part[0].bitmap->transparency, 1);
    place(1, {0, -7000, -500});
    run();
    EXPECT_NEAR(b->param_b, 1.75f, 1e-4f);
    EXPECT_EQ(b->param_a, 7000);
    place(1, {0, 7001, -500});  // past it
    run();
    EXPECT_EQ(b->active, 0);
    EXPECT_TRUE(BADDY_is_used(0, 0, 1));
}

TEST_F(Baddies, AnEarthquakeShakesItsSeatsWindowAndDropsARockEverySecond) {
    screen_centre = {320, 240};
    BADDY* b = make(type::kQuake);
    ASSERT_NE(b, nullptr);
    run();
    EXPECT_EQ(cart(0).event, kEarthquake);
    // The first pass: the vertical offset runs 2.55 at 255 a second, within the amplitude of 1.02.
    EXPECT_EQ(window_rec[0].centerY, 242);
    EXPECT_EQ(window_rec[0].centerX, 324);
    EXPECT_EQ(b->param_b, -255);
    auto calls = takeCalls();
    EXPECT_THAT(calls, Contains("speech 28 on card 0 volume 121"));
    run(100);
    calls = takeCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("debris 21 "); }), 1);
    EXPECT_EQ(cart(0).time_left, 300);
}

}  // namespace
}  // namespace korva
