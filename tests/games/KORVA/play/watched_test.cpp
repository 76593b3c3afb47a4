// The camera build's carts of the followed game: the atoms report where the followed pod's carts are, and these
// follow, enter sections and stages as those did, and end the ride.
#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/views.h"
#include "ride_fixture.h"

namespace korva {
namespace {

using testing::Contains;
using testing::Not;

// A barrier placed in the second section of track 1.
std::string barrierStage(std::string_view world) {
    return straightStage(world, 3) +
           "ASSEMBLY CCPS\n"
           "ASSEMBLY CCP_BAR01::002 \"none\"\n"
           "ASSEMBLY CCPADD_BAR01_002\n"
           "POSITION CCP_BAR01::002 AT 0 10000 0 ANGLES 0 0 0\n"
           "ADD CCPS TO " +
           std::string(world) + "\nADD CCPADD_BAR01_002 TO ONE::002\n";
}

class Watched : public Ride {
protected:
    Watched() {
        load({barrierStage("WORLD_A"), barrierStage("WORLD_B"), straightStage("WORLD_LESSON", 2)});
        camera_build = 1;
        game_mode[0] = GameMode::Play;
        game_setup[0].slot[0] = {CartMode::FollowedRider, 0};
        game_setup[0].slot[1] = {CartMode::FollowedRider, 2};
        game_setup[0].player_slot = 0;
        carts[1].track_side = 0;  // both on track 1, as the barrier is
        CART_init(&carts[1], 0);
        calls.clear();
    }
    ~Watched() override {
        camera_build = 0;
        camera_swap_cart = 0;
    }

    // What the followed pod reports of a cart after a step that reached the next aim point.
    void report(CART& cart, const WORLDNODE& section, UINT8 aim) {
        cart.advanced = INT8(cart.advanced + 1);
        cart.remote_section = section.section;
        cart.remote_aim_index = aim;
    }

    CART& other() { return driven(); }
};

TEST_F(Watched, TheFollowedCartRaisesTheEnemiesOfItsSectionOnTheCameraAndTheOtherAsDormant) {
    // The enemies of a section are raised as the cart enters the one before it.
    for (const int slot : {0, 1}) {
        CART& cart = *cartOf(0, slot);
        for (int pass = 0; pass < 3; ++pass) {
            const WORLDNODE& next = *cart.section->next[0];
            report(cart, cart.aim->next ? *cart.section : next, cart.aim->next ? 1 : 0);
            CART_process(0);
        }
        EXPECT_EQ(cart.section->name, "ONE::003");
        EXPECT_EQ(cart.side_section[0]->name, "ONE::003");
        EXPECT_EQ(cart.score, 10);
    }
    EXPECT_THAT(calls, Contains("baddies of ONE::002 for game 0 slot 0 stage 0 channels 1 which 1 own 1"));
    EXPECT_THAT(calls, Contains("baddies of ONE::002 for game 0 slot 1 stage 0 channels 0 which 1 own 1"));
    EXPECT_EQ(game_mode[0], GameMode::Play);
}

// Each resync case puts the cart on ONE::001's first point first, heading for its second (aim index 1).
TEST_F(Watched, ACartThatHasDriftedIsPutBackOnlyOntoTheSectionBeforeOrAfterItsOwn) {
    WORLDNODE* first = rider().section;
    WORLDNODE* second = first->next[0];
    WORLDNODE* last = second->next[0];
    struct Case {
        const char* what;
        WORLDNODE* from;
        INT32 reported;
        UINT8 aim;
        const WORLDNODE* to;
        UINT8 index;
    };
    const Case cases[] = {
        {"one on, at its first point", first, second->section, 0, second, 0},
        {"one on, past its last point", first, second->section, 7, second, 1},
        {"one back", second, first->section, 1, first, 1},
        {"two on: too far", first, last->section, 0, first, 1},
        {"the last section, whose next is missing", last, 12345, 0, last, 1},
        {"the first, whose previous is the track's head", first, 12345, 0, first, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CART_init(&rider(), 0);
        rider().section = c.from;
        rider().side_section[0] = c.from;
        rider().aim = c.from->aim[0]->next;
        rider().remote_section = c.reported;
        rider().remote_aim_index = c.aim;
        CART_resync(&rider());
        EXPECT_EQ(rider().section, c.to);
        EXPECT_EQ(rider().side_section[0], c.to);
        EXPECT_EQ(rider().aim_index, c.index);
        const AIMPOINT* aim = c.to->aim[0];
        if (c.index > 0) aim = aim->next;
        EXPECT_EQ(rider().aim, aim);
    }
}

TEST_F(Watched, AStepThatFindsTheCartWhereItWasNotReportedPutsItRight) {
    report(rider(), *rider().section->next[0], 1);
    rider().advanced = 0;  // the report came, its advance was lost
    CART_step_watched(0, 0);
    EXPECT_EQ(rider().section->name, "ONE::002");
    EXPECT_EQ(rider().aim_index, 1);
    EXPECT_EQ(rider().aim, rider().section->aim[0]->next);
}

TEST_F(Watched, AtTheEndOfTheTrackTheFollowedCartTakesTheNextStageWithItsTimeAndTheOtherFollows) {
    rider().time_left = 40;
    other().time_left = 40;
    for (CART* cart : {&rider(), &other()}) cart->advanced = 5;  // past the stage's last aim point
    CART_process(0);
    EXPECT_EQ(rider().stage, 1);
    EXPECT_EQ(other().stage, 1);
    EXPECT_EQ(rider().section->name, "ONE::001");
    EXPECT_EQ(rider().time_left, 5 + 60);  // what is left is cut to 5 s on the second stage
    EXPECT_EQ(other().time_left, 40);
    EXPECT_THAT(calls, Contains("effect 2 for game 0 moving 0 0 0"));
    EXPECT_THAT(calls, Contains("effect 20 for game 0 moving 0 0 1000"));  // the first stage change's splash
    EXPECT_THAT(calls, Contains("speech 98 on card 0 volume 117"));
}

// The rider of slot 1 whom the camera follows finishes: the camera turns to slot 0, and slot 1 rides a second more.
TEST_F(Watched, AFollowedRiderOfTheSecondSlotWhoFinishesHandsTheCameraToTheFirstForItsLastSecond) {
    game_setup[0].player_slot = 1;
    other().time_left = 0;
    CART_process(0);
    EXPECT_EQ(camera_swap_cart, 1);
    EXPECT_EQ(game_setup[0].slot[1].owner, 6);
    EXPECT_EQ(other().time_left, 1);
    for (int pass = 0; pass < 99; ++pass) CART_process(0);
    EXPECT_EQ(game_mode[0], GameMode::Play);
    CART_process(0);
    CART_process(0);
    EXPECT_EQ(game_mode[0], GameMode::GameEnd);
}

TEST_F(Watched, TheFirstSlotsEndIsTheGamesEnd) {
    rider().time_left = 0;
    CART_process(0);
    EXPECT_EQ(game_mode[0], GameMode::GameEnd);
    EXPECT_EQ(camera_swap_cart, 0);
}

TEST_F(Watched, ACartThatTheFollowedPodDrivesIsMirroredWithoutItsEnemiesShown) {
    game_setup[0].slot[1] = {CartMode::FollowedDriven, kNoOwner};
    report(other(), *other().section->next[0], 0);
    CART_process(0);
    EXPECT_EQ(other().section->name, "ONE::002");
    EXPECT_EQ(other().score, 5);
    EXPECT_THAT(calls, Contains("baddies of ONE::002 for game 0 slot 1 stage 0 channels 0 which 0 own 1"));
    EXPECT_THAT(calls, Not(Contains(testing::HasSubstr("slot 0"))));
}

TEST_F(Watched, TurningToTheOtherCartFollowsItWithTheChaseCameraAndClearsTheRequest) {
    other().stage = 1;
    CART_init(&other(), 0);
    baddy_list = {};
    BADDY one{}, two{};
    one.stage = 1, one.active = 1, one.dormant = 1;  // raised for the other cart, shown nowhere
    two.stage = 0, two.active = 1, two.next = &one;
    baddy_list[0] = &two;
    camera_swap_cart = 1;
    CAMERA_swap_cart();
    EXPECT_EQ(game_setup[0].player_slot, 1);
    EXPECT_EQ(view_rec[0].kind, kViewChase);
    EXPECT_EQ(view_cart[0], 1);
    EXPECT_EQ(current_camera_id, 0);
    EXPECT_EQ(one.dormant, 0);  // on the new cart's stage: now shown
    EXPECT_EQ(two.dormant, 1);
    EXPECT_EQ(camera_swap_cart, 0);
    baddy_list = {};
}

}  // namespace
}  // namespace korva
