#include <cmath>

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/track_files.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/timing.h"
#include "pc/directory.h"
#include "ride_fixture.h"

namespace korva {
namespace {

using testing::Contains;
using testing::ElementsAre;

void expectNear(QRCVEC a, QRCVEC b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

const std::string kTutorial = straightStage("WORLD_LESSON", 2);

TEST_F(Ride, ACartStartsOnItsTrackHeadingForTheSecondAimPoint) {
    load({straightStage("WORLD_A", 3), kTutorial});
    EXPECT_EQ(rider().section->name, "ONE::001");
    EXPECT_EQ(rider().aim, rider().section->aim[0]->next);
    EXPECT_EQ(rider().aim_index, 1);
    EXPECT_EQ(rider().ride_state, RideState::Riding);
    EXPECT_EQ(rider().track_pos, (QRCVEC{0, 0, 0}));
    EXPECT_EQ(rider().dir_across, (QRCVEC{1, 0, 0}));
    EXPECT_EQ(rider().dir_forward, (QRCVEC{0, 1, 0}));
    EXPECT_EQ(rider().dir_up, (QRCVEC{0, 0, 1}));
    EXPECT_EQ(rider().riderPoint(), (QRCVEC{0, 0, 200}));
    EXPECT_EQ(rider().time_left, 60);
    EXPECT_EQ(driven().section->name, "TWO::001");
    EXPECT_EQ(driven().track_pos, (QRCVEC{4000, 0, 0}));
    EXPECT_EQ(rider().part[2].defined, 1);
    EXPECT_EQ(rider().part[4].defined, 0);  // the figure has four parts
    EXPECT_EQ(rider().part[1].model.pen[0].red, 255);
}

TEST_F(Ride, TheStickTheBrakeAndFrictionSetTheSpeed) {
    load({straightStage("WORLD_A", 3), kTutorial});
    struct Case {
        int console;
        FLOAT32 from;
        INT8 stick;
        FLOAT32 to;
    };
    const Case cases[] = {
        {0, 0, 127, 71.2f},       // twice 38.1 below 3000, less 5 of friction
        {0, 5000, 127, 5033.1f},  // once above it
        {0, 12000, 127, 11995},   // no more by the stick from 12000
        {0, 20000, 0, 15000},     // and never above 15000
        {0, 1000, -127, 956.9f},  // braking
        {0, 1000, -50, 995},      // -50 does not brake, and pulls nothing
        {1, 1000, 20, 995},       // on an SV console 20 is nothing
        {1, 1000, 21, 1071.2f},   // and 21 is full forward
        {1, 1000, -40, 995},     {1, 1000, -41, 956.9f},
    };
    for (const auto& [console, from, stick, to] : cases) {
        console_type = console;
        rider().speed = from;
        ride(rider(), 1, stick);
        EXPECT_NEAR(rider().speed, to, 0.01f) << from << " with " << int(stick);
    }
}

TEST_F(Ride, AStandingOrStoppedCartStaysWhereItIs) {
    load({straightStage("WORLD_A", 3), kTutorial});
    ride(rider(), 50, 0);
    EXPECT_EQ(rider().track_pos, (QRCVEC{0, 0, 0}));
    EXPECT_EQ(rider().aim_index, 1);
    rider().ride_state = RideState::Stopped;
    rider().speed = 5000;
    ride(rider(), 10, 127);
    EXPECT_EQ(rider().track_pos, (QRCVEC{0, 0, 0}));
}

TEST_F(Ride, TheRiderScoresAndHearsTheWheelsSectionBySection) {
    load({straightStage("WORLD_A", 4), kTutorial});
    rider().speed = 8000;
    for (int i = 0; i < 100; ++i) {
        joy_input[0][0].yval = 127;
        CART_ride_human(0, 0);
    }
    EXPECT_EQ(rider().section->name, "ONE::003");
    EXPECT_EQ(rider().sections_passed, 2);
    EXPECT_EQ(rider().score, 10);
    EXPECT_EQ(rider().side_section[1]->name, "TWO::003");  // both groups move on together
    EXPECT_NEAR(rider().distance, rider().track_pos.y, 1);
    EXPECT_THAT(calls, ElementsAre("sound 3 on card 0 voice 0 volume 104 range 15000"));
}

TEST_F(Ride, ABranchChosenBeforeASplitLeadsOntoTheOtherTrack) {
    load({straightStage("WORLD_A", 5, 2), kTutorial});
    rider().speed = 8000;
    rider().branch_choice = 2;
    const auto pass = [&] {
        joy_input[0][0].yval = 127;
        CART_ride_human(0, 0);
    };
    while (rider().section->name == "ONE::001") pass();
    EXPECT_EQ(rider().section->name, "ONE::002");
    EXPECT_EQ(rider().branch, 2);
    EXPECT_EQ(rider().aim, rider().section->aim[2]);
    while (rider().section->name == "ONE::002") pass();
    EXPECT_EQ(rider().section->name, "TWO::003");
    EXPECT_EQ(rider().track_side, 1);
    EXPECT_EQ(rider().clatter_pending, 0);
    while (rider().section->name == "TWO::003") pass();
    EXPECT_EQ(rider().section->name, "TWO::004");
    EXPECT_EQ(rider().branch, 0);
    EXPECT_EQ(rider().track_side, 1);
}

TEST_F(Ride, TheLastRideStageEndsTheRideForGood) {
    load({straightStage("WORLD_A", 2), kTutorial});
    rider().speed = 8000;
    for (int i = 0; i < 200 && rider().ride_state != RideState::TrackEnd; ++i) ride(rider(), 1);
    EXPECT_EQ(rider().ride_state, RideState::TrackEnd);
    EXPECT_EQ(rider().speed, 0);
    EXPECT_EQ(rider().stage, 0);
    EXPECT_EQ(rider().section->name, "ONE::002");
    const QRCVEC end = rider().track_pos;
    ride(rider(), 100);
    EXPECT_EQ(rider().track_pos, end);
}

TEST_F(Ride, TheEndOfAStageTakesTheRiderOnToTheNext) {
    load({straightStage("WORLD_A", 2), straightStage("WORLD_B", 2), kTutorial});
    rider().speed = 8000;
    for (int i = 0; i < 200 && rider().stage == 0; ++i) {
        joy_input[0][0].yval = 127;
        CART_ride_human(0, 0);
    }
    EXPECT_EQ(rider().stage, 1);
    EXPECT_EQ(rider().section, world_stages[1]->firstSection(0));
    EXPECT_EQ(rider().time_left, 120);
    EXPECT_EQ(rider().score, 10);  // the first section, and the new stage's
    EXPECT_THAT(calls, Contains("speech 98 on card 0 volume 117"));
    EXPECT_THAT(calls, Contains(testing::StartsWith("effect 2 for game 0")));
    EXPECT_THAT(calls, Contains(testing::StartsWith("effect 20 for game 0 moving 0 ")));
}

TEST_F(Ride, EachStageIsEnteredWithItsOwnLook) {
    std::initializer_list<std::string> stages = {straightStage("WORLD_0", 2), straightStage("WORLD_1", 2),
                                                 straightStage("WORLD_2", 2), straightStage("WORLD_3", 2),
                                                 straightStage("WORLD_4", 2), straightStage("WORLD_5", 2),
                                                 straightStage("WORLD_6", 2), kTutorial};
    load(stages);
    const auto enter = [&](int stage, FLOAT32 speed, INT8 stick) {
        rider().stage = INT16(stage - 1);
        CART_init(&rider(), 0);
        rider().speed = speed;
        for (int i = 0; i < 2000 && rider().stage != stage; ++i) {
            joy_input[0][0].yval = stick;
            CART_ride_human(0, 0);
        }
        return rider().speed;
    };
    EXPECT_EQ(enter(4, 12000, 127), 11000);
    EXPECT_EQ(enter(4, 3000, 0), 6000);
    window_rec[0].farClip = 100000;
    enter(6, 9000, 127);
    EXPECT_EQ(window_rec[0].farClip, 5000000.0f);
    EXPECT_EQ(rider().time_left, 300);
    EXPECT_THAT(background_target[0], ElementsAre(40, 80, 176));
    EXPECT_NE(background_colour[0][2], 176.0f) << "left to fade there, which is what sends it to the board";
}

TEST_F(Ride, ADrivenCartKeepsPaceWithTheRider) {
    load({straightStage("WORLD_A", 3), kTutorial});
    struct Case {
        int ahead;
        INT32 riderEvent;
        FLOAT32 speed;
    };
    const Case cases[] = {
        {1, kNoEvent, 11995}, {4, kNoEvent, 5995}, {6, kNoEvent, 2995}, {-3, kNoEvent, 17995}, {0, kEarthquake, 5995},
    };
    for (const auto& [ahead, event, speed] : cases) {
        driven().sections_passed = INT16(10 + ahead);
        rider().sections_passed = 10;
        rider().event = event;
        driven().speed = 30000;
        CART_step_driven(0, 1);
        EXPECT_NEAR(driven().speed, speed, 0.01f) << ahead;
    }
}

TEST_F(Ride, TheRearCartOfABumpGivesItsSpeedToTheFrontOne) {
    load({straightStage("WORLD_A", 3), kTutorial});
    driven().matrix().setRow(QRCMAT::Position, {0, 1000, 200});
    rider().speed = 10000;
    driven().speed = 2000;
    CART_bump(0, 0);
    EXPECT_NEAR(driven().speed, 10000, 0.01f);
    EXPECT_NEAR(rider().speed, 3000, 0.01f);

    driven().ride_state = RideState::Stopped;
    CART_bump(0, 0);
    EXPECT_EQ(std::tuple(rider().speed, driven().speed, rider().ride_state), std::tuple(0, 0, RideState::Stopped));

    driven().matrix().setRow(QRCMAT::Position, {0, 1500, 200});  // not strictly inside the box
    rider().speed = 10000;
    CART_bump(0, 0);
    EXPECT_EQ(rider().speed, 10000);
}

TEST_F(Ride, RideEventsActOnTheCartOnce) {
    load({straightStage("WORLD_A", 3), kTutorial});
    rider().speed = 5000;
    rider().shield_time = 3;
    rider().event = kSkeletonHit;
    CART_ride_event(0, 0);
    EXPECT_EQ(std::tuple(rider().speed, rider().event), std::tuple(5000, 0));
    EXPECT_TRUE(calls.empty());

    rider().event = kFighterStriking;
    CART_ride_event(0, 0);
    EXPECT_EQ(rider().event, kFighterStriking);  // it waits for the shield to end
    rider().shield_time = 0;
    CART_ride_event(0, 0);
    EXPECT_EQ(std::tuple(rider().speed, rider().ride_state, rider().event), std::tuple(0, RideState::Stopped, 0));
    CART_ride_event(0, 0);
    EXPECT_EQ(rider().ride_state, RideState::Riding);  // nothing pending lets it go

    rider().speed = 5000;
    rider().event = kSkeletonHit;
    CART_ride_event(0, 0);
    EXPECT_EQ(rider().speed, 0);
    EXPECT_EQ(hit_cry[0], 1);
    EXPECT_EQ(background_colour[0][0], 255.0f);
    EXPECT_THAT(calls, ElementsAre("speech 19 on card 0 volume 127"));

    calls.clear();
    driven().event = kPowerGunPickUp;
    CART_ride_event(0, 1);
    EXPECT_EQ(std::tuple(driven().power_time, driven().score), std::tuple(15.0f, 1000));
    EXPECT_TRUE(calls.empty());
    driven().event = kTimePickUp;
    driven().time_left = 10;
    CART_ride_event(0, 1);
    EXPECT_EQ(driven().time_left, 25);
    EXPECT_THAT(calls, ElementsAre("speech 104 on card 0 volume 117"));
}

TEST_F(Ride, ThePartsHangFromTheirParentsAndTheBeamsFollowTheGaze) {
    load({straightStage("WORLD_A", 3), kTutorial});
    ride_outside.figureOffset = [](int, int part) { return QRCVEC{100.0f * FLOAT32(part), 0, 0}; };
    rider().dir_across = {0, 1, 0};  // a quarter turn to the left
    rider().dir_forward = {-1, 0, 0};
    rider().matrix().setRow(QRCMAT::Right, rider().dir_across);
    rider().matrix().setRow(QRCMAT::Forward, rider().dir_forward);
    CART_pose(&rider());
    expectNear(rider().part[1].model.mat.row(QRCMAT::Position), {0, 100, 200});
    expectNear(rider().part[3].model.mat.row(QRCMAT::Position), {0, 400, 200});  // part 1's place, and 300 more
    EXPECT_EQ(rider().part[3].model.mat.row(QRCMAT::Forward), (QRCVEC{-1, 0, 0}));
    expectNear(rider().beam_end, {-50000, 0, 1430});

    driven().beam_end = {1, 2, 3};
    CART_pose(&driven());  // a driven rider has no head to look with
    EXPECT_EQ(driven().beam_end, (QRCVEC{1, 2, 3}));
}

TEST_F(Ride, ACartNotYetPlacedIsLeftStanding) {
    game_setup[0].slot[0] = {CartMode::Rider, 0};
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = nullptr;
    CART_process(0);
    EXPECT_EQ(carts[0].track_pos, (QRCVEC{0, 0, 0}));
}

TEST_F(Ride, TheRiderRidesTheShippedTrackToTheEnd) {
    pc.install("KORVA");
    ASSERT_TRUE(pc::changeDirectory("c:\\KORVA"));
    ASSERT_EQ(TRACK_load_all(kTrackListFile, {.loadModel = [](const CHAR*) { return INT32(7); }}), "");
    stage_time.fill(60);
    game_setup[0].slot[0] = {CartMode::Rider, 0};
    game_setup[0].slot[1] = {CartMode::Driven, kNoOwner};
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = &carts[1];
    ASSERT_EQ(CART_init(&rider(), 1), 0);
    frame_time = 0.02f;
    std::array<int, 7> entered{};
    for (int i = 0; i < 30000 && rider().ride_state != RideState::TrackEnd; ++i) {
        joy_input[0][0].yval = 127;
        rider().time_left = 60;
        const WORLDNODE* before = rider().section;
        CART_ride_human(0, 0);
        if (rider().section != before) entered[rider().stage] += 1;
    }
    EXPECT_EQ(rider().ride_state, RideState::TrackEnd);
    EXPECT_EQ(rider().stage, stage::kFinale);
    for (int s = 0; s < 7; ++s) {
        int sections = 0;
        for (const WORLDNODE* node = world_stages[s]->firstSection(0); node; node = node->next[0]) ++sections;
        EXPECT_EQ(entered[s], sections - (s == 0 ? 1 : 0)) << s;  // every section but the one it starts on
    }
    EXPECT_GT(rider().distance, 7 * 30 * 8000);
}

TEST_F(Ride, TheShippedSplitsCrossSmoothlyToTheOtherTrack) {
    pc.install("KORVA");
    ASSERT_TRUE(pc::changeDirectory("c:\\KORVA"));
    ASSERT_EQ(TRACK_load_all(kTrackListFile, {.loadModel = [](const CHAR*) { return INT32(7); }}), "");
    last_ride_stage = 0;  // the first stage is the whole ride
    game_setup[0].slot[0] = {CartMode::Rider, 0};
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = &carts[1];
    ASSERT_EQ(CART_init(&rider(), 1), 0);
    frame_time = 0.02f;
    int crossings = 0;
    FLOAT32 widest = 0;  // the cart's greatest step sideways from one pass to the next
    for (int i = 0; i < 5000 && rider().ride_state != RideState::TrackEnd; ++i) {
        rider().branch_choice = INT16(rider().track_side == 0 ? 2 : 1);  // always take the way across
        joy_input[0][0].yval = 127;
        rider().time_left = 60;
        const INT16 side = rider().track_side;
        const QRCVEC before = rider().track_pos;
        CART_ride_human(0, 0);
        const QRCVEC step = rider().track_pos - before;
        widest = std::max(widest, std::fabs(step.x * rider().dir_across.x + step.y * rider().dir_across.y));
        if (rider().track_side != side) ++crossings;
    }
    EXPECT_EQ(rider().ride_state, RideState::TrackEnd);
    EXPECT_EQ(crossings, 3);  // the cave has three splits
    EXPECT_LT(widest, 200);   // never a jump across: at most a few metres a second sideways
}

}  // namespace
}  // namespace korva
