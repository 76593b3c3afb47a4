#include <cmath>

#include "baddy_fixture.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/baddies.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "pc/format.h"

namespace korva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace type = baddy_type;

TEST_F(Baddies, APlacementMakesItsKindShownOnItsChannelsWithTheFiguresParts) {
    BADDY* b = make({placement(type::kSkeleton, 7, {100, 200, 300})}, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->id, 7);
    EXPECT_EQ(b->kind(), BaddyKind::Skeleton);
    EXPECT_EQ(b->part_count, 5);
    EXPECT_EQ(b->part[4].defined, 1);
    EXPECT_EQ(b->position, (QRCVEC{100, 200, 1050}));  // a skeleton stands 750 higher
    EXPECT_EQ(b->side_mask, 1);                        // the side of the seat's cart
    EXPECT_EQ(b->active, 1);
    EXPECT_EQ(b->dormant, 0);
    EXPECT_EQ(b->part[0].shown[0], 0);
    EXPECT_EQ(b->part[0].shown[1], 1);
    EXPECT_EQ(b->sound_slot[0], -1);
}

TEST_F(Baddies, TheTypeTellsItsMakerWhichVariantItIs) {
    const struct {
        int type;
        BaddyKind kind;
        FLOAT32 a, b;
    } cases[] = {
        {type::kSwitchThreeWay, BaddyKind::Switch, 0, 11}, {type::kSecondGhoul, BaddyKind::SecondGhoul, 0, 35},
        {type::kPileLeft, BaddyKind::PileLeft, 0, 14},     {type::kTunnelEntry, BaddyKind::RockEntry, 1, 0},
        {type::kRearEntry, BaddyKind::RockEntry, 2, 0},    {type::kCobwebRight, BaddyKind::CobwebRight, 20, 0},
        {type::kFirstWolf + 2, BaddyKind::Wolf, -1, 0},    {type::kExtraTime, BaddyKind::PowerUp, 34, 0},
    };
    for (const auto& c : cases) {
        baddy_list[0] = BADDY_remove(baddy_list[0], 3);
        const BADDY* b = make(c.type);
        ASSERT_NE(b, nullptr) << c.type;
        EXPECT_EQ(b->kind(), c.kind) << c.type;
        EXPECT_EQ(b->param_a, c.a) << c.type;
        EXPECT_EQ(b->param_b, c.b) << c.type;
    }
}

TEST_F(Baddies, TheSameIdFoundAgainOnlyGainsASideAndIsWokenWhereShown) {
    make({placement(type::kGhoul, 3)}, 0);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(baddy_list[0]->dormant, 1);
    EXPECT_EQ(baddy_list[0]->part[0].shown[0], 0);
    make({placement(type::kGhoul, 3)}, 0, 0);  // the other side, for no channel
    EXPECT_EQ(baddy_list[0]->side_mask, 3);
    EXPECT_EQ(baddy_list[0]->dormant, 1);
    EXPECT_THAT(takeCalls(), IsEmpty());
    make({placement(type::kGhoul, 3)}, 1);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(baddy_list[0]->dormant, 0);
    EXPECT_EQ(baddy_list[0]->part[2].shown[0], 1);
    EXPECT_THAT(takeCalls(), ElementsAre("bar of 3 shown on 1"));
}

TEST_F(Baddies, SomePlacementsAreSkippedForTheOtherSideOrForNoChannel) {
    make({placement(type::kBat, 1), placement(type::kGargoyle, 2), placement(type::kQuake, 3)}, 1, 0);
    EXPECT_EQ(count(), 0);
    make({placement(type::kQuake, 3)}, 0, 1);
    EXPECT_EQ(count(), 0);
    make({placement(type::kQuake, 3), placement(type::kBat, 1)}, 1, 1);
    EXPECT_EQ(count(), 2);
}

TEST_F(Baddies, AnIdUsedUpInItsStageIsNotMadeAgainThere) {
    used_baddy_id[0][2][0] = 9;
    used_baddy_count[0][2] = 1;
    make({placement(type::kSkeleton, 9)}, 1, 1, 2);
    EXPECT_EQ(count(), 0);
    make({placement(type::kSkeleton, 9)}, 1, 1, 3);
    EXPECT_EQ(count(), 1);
    BADDY_clear_used(0);
    EXPECT_FALSE(BADDY_is_used(0, 2, 9));
}

TEST_F(Baddies, APlacementThatCannotBeMadeMakesNothingAndTheNextIsStillMade) {
    make({placement(3, 1), placement(8, 2)});
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(takeMessages(), "Unknown bad guy reference(Very Bad)");
    figure_parts = 0;
    make({placement(type::kSkeleton, 5)});
    EXPECT_EQ(takeMessages(), "Cannot make skeleton");
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(model_slots_in_use, 0);
    figure_parts = 5;
    make({placement(type::kDragon, 6), placement(type::kSkeleton, 7)});
    EXPECT_EQ(count(), 2);
}

TEST_F(Baddies, TheUsedListKeepsItsLastEntryForWhatWouldOverflowIt) {
    BADDY b;
    b.stage = 1;
    for (int id = 1; id <= 49; ++id) {
        b.id = id;
        BADDY_add_used(2, &b);
    }
    EXPECT_EQ(used_baddy_count[2][1], 49);
    EXPECT_EQ(takeMessages(), "");
    b.id = 50;
    BADDY_add_used(2, &b);
    EXPECT_EQ(takeMessages(), "used baddy list overflow");
    EXPECT_EQ(used_baddy_count[2][1], 49);
    b.id = 51;
    BADDY_add_used(2, &b);
    EXPECT_EQ(used_baddy_id[2][1][49], 51);  // beyond the count, so not seen as used
    EXPECT_TRUE(BADDY_is_used(2, 1, 49));
    EXPECT_FALSE(BADDY_is_used(2, 1, 50));
    EXPECT_FALSE(BADDY_is_used(2, 0, 49));
    b.stage = 12;  // no such stage: nothing is written
    BADDY_add_used(2, &b);
    EXPECT_FALSE(BADDY_is_used(2, 12, 51));
}

TEST_F(Baddies, LeavingOneChannelKeepsWhatTheOtherStillShows) {
    make({placement(type::kSkeleton, 1)}, 3);
    make({placement(type::kSkeleton, 1, {}, 0)}, 1);  // its removal, for the first channel
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(baddy_list[0]->part[0].shown[0], 0);
    EXPECT_EQ(baddy_list[0]->part[0].shown[1], 1);
    make({placement(type::kSkeleton, 1, {}, 0)}, 2);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(model_slots_in_use, 0);
}

TEST_F(Baddies, AShownBaddyIsNotRemovedByAnEntryForNoChannel) {
    make({placement(type::kSkeleton, 1)}, 1);
    make({placement(type::kSkeleton, 1, {}, 0)}, 0);
    EXPECT_EQ(count(), 1);
    baddy_list[0] = BADDY_remove(baddy_list[0], 0);  // nor by a removal of no seat
    EXPECT_EQ(count(), 1);
}

TEST_F(Baddies, AnEarthquakeGoesOnlyWithItsOwnSeatsChannel) {
    make({placement(type::kQuake, 4)}, 1);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(cart(0).time_left, 300);
    baddy_list[0] = BADDY_remove(baddy_list[0], 2);
    EXPECT_EQ(count(), 1);
    baddy_list[0] = BADDY_remove(baddy_list[0], 1);
    EXPECT_EQ(count(), 0);
    make({placement(type::kQuake, 4)}, 1);
    make({placement(type::kQuake, 4, {}, 0)}, 2);
    EXPECT_EQ(count(), 0);
}

TEST_F(Baddies, OnlyLiveBaddiesOfAKnownKindRun) {
    BADDY* b = make(type::kDemon);
    b->active = 0;
    run();
    EXPECT_EQ(b->timer, 0);
    b->active = 1;
    run();
    EXPECT_NEAR(b->timer, 0.01f, 1e-6f);
    const QRCVEC at = b->position;
    b->mantype = 6;
    run();
    b->mantype = 200;
    run();
    EXPECT_EQ(msg_window.last, "Default BAD GUY process");
    EXPECT_EQ(msg_window.repeat, 2);
    EXPECT_EQ(b->position, at);
}

TEST_F(Baddies, ASoundIsMovedOnlyWithASlotOfItsCard) {
    QRCVEC moved{};
    ride_outside.soundPosition = [](int card, INT8 slot, QRCVEC at) {
        baddy_calls.push_back(pc::format("move %d on card %d to %.0f", slot, card, at.x));
    };
    BADDY_set_sound_pos(3, 31, {5, 0, 0});
    BADDY_set_sound_pos(0, 32, moved);
    EXPECT_THAT(takeCalls(), ElementsAre("move 31 on card 1 to 5"));
    EXPECT_EQ(takeMessages(), "I'm not doing anything to sound number 32 (move)!!");
}

TEST_F(Baddies, ReassigningAGameRenamesOnlyTheOldGamesBaddies) {
    make({placement(type::kSkeleton, 1), placement(type::kBarrier, 2)});
    baddy_list[0]->game = 2;
    BADDY_reassign_game(2, 0);
    EXPECT_EQ(baddy_list[0]->game, 0);
    BADDY_reassign_game(1, 3);  // game 3 has no list
    EXPECT_EQ(baddy_list[0]->next->game, 0);
}

TEST(AngleApproach, TurnsTheShortWayByTheRateOrArrives) {
    frame_time = 0.1f;
    const struct {
        FLOAT32 from, to, rate, answer;
    } cases[] = {
        {0, 1, 1, 0.1f},  // a step of 0.1 toward it
        {0, -1, 1, -0.1f},
        {0, 0.05f, 1, 0.05f},     // within the step: there
        {3.0f, -3.0f, 1, 3.1f},   // across pi, the short way up
        {3.1f, -3.1f, 2, -3.1f},  // and arrives, over the wrap
        {-3.0f, 3.0f, 1, -3.1f},
        {6.0f, 0, 1, -0.1831853f},  // 6 is brought back once, then steps up
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(ANGLE_approach(c.from, c.to, c.rate), c.answer, 1e-5f) << c.from;
    frame_time = 0.01f;
}

}  // namespace
}  // namespace korva
