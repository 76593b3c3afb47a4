// The views against eyes and directions worked out by hand: the rider's eye turned by the cart and the head, the
// orbit and its wrap, the attract ride's trackside and chase cameras and their cut, and the camera build's cameras.
#include "games/KORVA/scene/views.h"

#include <cmath>
#include <numbers>

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/shared/geometry.h"
#include "stage.h"

namespace korva {
namespace {

constexpr FLOAT32 kNear = 0.01f;
constexpr FLOAT32 kHalfTurn = std::numbers::pi_v<FLOAT32> / 2;

MATCHER_P3(IsVector, x, y, z, "") {
    return std::fabs(arg.x - x) < 0.5f && std::fabs(arg.y - y) < 0.5f && std::fabs(arg.z - z) < 0.5f;
}
MATCHER_P3(IsDirection, x, y, z, "") {
    return std::fabs(arg.x - x) < kNear && std::fabs(arg.y - y) < kNear && std::fabs(arg.z - z) < kNear;
}

struct Views : Stage {
    Views() {
        for (VIEWREC& rec : view_rec) rec = {};
        demo_track = demo_step = {};
        head_tracker = {};
        first_game = 0;
        current_camera = nullptr;
        current_camera_id = -1;
        camera_swap_cart = 0;
        game_setup = {};
        cart = {};
        cartOf(0, 0) = &cart;
        cartOf(0, 1) = &other;
        // The cart faces -x: its right is +y.
        games::MAT_from_angle(cart.matrix().m, kHalfTurn);
        cart.matrix().setRow(QRCMAT::Position, {100, 200, 300});
        frame_time = 0.05f;
    }
    ~Views() override {
        game_carts = {};
        camera_build = 0;
    }

    QRCVEC eye(int view = 0) const { return view_rec[view].view.mat.row(QRCMAT::Position); }
    QRCVEC ahead(int view = 0) const { return view_rec[view].view.mat.row(QRCMAT::Forward); }
    void passes(int count, int view = 0) {
        for (int i = 0; i < count; ++i) VIEW_process(UINT16(view));
    }

    CART cart, other;
};

TEST_F(Views, TheRidersEyeLooksWhereTheCartGoesAndTurnsWithTheHead) {
    VIEW_init(0, kViewRider, 0, 0);
    EXPECT_THAT(ahead(), IsDirection(-1, 0, 0));
    EXPECT_THAT(eye(), IsVector(100, 200, 1030));  // raised 730 at the start

    passes(1);
    EXPECT_THAT(ahead(), IsDirection(-1, 0, 0));
    EXPECT_THAT(eye(), IsVector(100, 200, 1530));  // 1230 along the cart's up

    head_tracker[0].az = kHalfTurn;  // the rider looks left of the way, which is towards -y
    passes(1);
    EXPECT_THAT(ahead(), IsDirection(0, -1, 0));
    EXPECT_THAT(view_rec[0].view.mat.row(QRCMAT::Up), IsDirection(0, 0, 1));

    head_tracker[0].el = kHalfTurn / 3;  // and up by 30 degrees
    passes(1);
    EXPECT_THAT(ahead(), IsDirection(0, -0.866f, 0.5f));
}

// The second game's view follows the head of the pod's second rider.
TEST_F(Views, EachViewTakesTheHeadOfItsCartsSeat) {
    cartOf(1, 1) = &cart;
    head_tracker[1].az = -kHalfTurn;
    VIEW_init(1, kViewRider, 1, 1);
    passes(1, 1);
    EXPECT_THAT(ahead(1), IsDirection(0, 1, 0));
}

TEST_F(Views, AnOrbitTurnsFortyFiveDegreesASecondAndWrapsAtAHalfTurn) {
    cart.matrix().setRow(QRCMAT::Position, {1000, 2000, 0});
    VIEW_init(0, kViewOrbitNear, 0, 0);
    passes(1);
    EXPECT_NEAR(view_rec[0].angle, 0.0392699f, 1e-6f);
    EXPECT_THAT(eye(), IsVector(921.48f, 3998.46f, 1000));
    EXPECT_THAT(ahead(), IsDirection(0.0351f, -0.8937f, -0.4472f));  // down at the cart

    view_rec[0].angle = 3.13f;
    passes(1);
    EXPECT_NEAR(view_rec[0].angle, -3.1139154f, 1e-5f);
}

// Four sections of track 4000 apart along +y; the aim point across each runs from x -1000 to x 1000.
struct Trackside : Views {
    Trackside() {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].position = {0, 4000.0f * FLOAT32(i), 0};
            nodes[i].aim[0] = &aim;
            if (i + 1 < nodes.size()) nodes[i].next[0] = &nodes[i + 1];
        }
        cart.side_section = {&nodes[0], &nodes[0]};
    }
    void riderAt(FLOAT32 y) { cart.matrix().setRow(QRCMAT::Position, {0, y, 0}); }

    AIMPOINT aim{{-1000, 0, 0}, {1000, 0, 0}};
    std::array<WORLDNODE, 5> nodes{};
};

TEST_F(Trackside, TheCameraStandsThreeSectionsAheadBeyondTheFarEndOfTheRidersAimPoint) {
    riderAt(0);
    VIEW_init(0, kViewTrackside, 0, 0);
    EXPECT_THAT(eye(), IsVector(2600, 12000, 1200));

    cart.track_side = 1;  // the other track's far end is the aim point's first
    VIEW_init(0, kViewTrackside, 0, 0);
    EXPECT_THAT(eye(), IsVector(-2600, 12000, 1200));

    nodes[1].next[0] = nullptr;  // the track ends one section on
    VIEW_init(0, kViewTrackside, 0, 0);
    EXPECT_THAT(eye(), IsVector(-2600, 4000, 1200));
}

TEST_F(Trackside, TheCameraWatchesTheRiderPassAndCutsOnceTheRiderIsFarAndGoingAway) {
    demo_track[0] = 1;
    demo_step[0] = 3;
    riderAt(0);
    VIEW_init(0, kViewTrackside, 0, 0);
    for (const FLOAT32 y : {4000.0f, 8000.0f, 12000.0f, 16000.0f, 20000.0f}) {
        riderAt(y);
        passes(1);
        ASSERT_EQ(view_rec[0].kind, kViewTrackside) << y;
        EXPECT_THAT(eye(), IsVector(2600, 12000, 1200));
    }
    EXPECT_NEAR(trackside_closest[0], 2864, 1);  // the rider passed below the camera

    riderAt(24000);  // more than 10000 away, and farther than before
    passes(1);
    EXPECT_EQ(demo_step[0], 0);
    EXPECT_EQ(view_rec[0].kind, kViewChase);  // the first of row 1
}

// A demo ride that has gone on past the six stages of the table takes the last row.
TEST_F(Trackside, ARideBeyondTheTableCutsByItsLastRow) {
    demo_track[0] = 8;
    demo_step[0] = 1;
    riderAt(30000);
    VIEW_init(0, kViewTrackside, 0, 0);
    passes(1);
    riderAt(31000);
    passes(1);
    EXPECT_EQ(demo_step[0], 2);
    EXPECT_EQ(view_rec[0].kind, kViewOneOrbit);
}

TEST_F(Views, TheChaseCameraHoldsSwingsOutHoldsAndSwingsBackBeforeItCuts) {
    frame_time = 0.5f;
    demo_track[0] = 0;
    demo_step[0] = 0;
    VIEW_init(0, kViewChase, 0, 0);
    passes(4);
    EXPECT_FLOAT_EQ(view_rec[0].angle, -2.9845130f);  // held 2 s

    passes(1);
    EXPECT_FLOAT_EQ(view_rec[0].angle, -3.2986722f);  // stopped at -189 degrees
    EXPECT_FLOAT_EQ(view_rec[0].rate, 1.2566371f);
    EXPECT_FLOAT_EQ(view_rec[0].count, 2.5f);

    passes(5);
    EXPECT_EQ(view_rec[0].kind, kViewChase);
    passes(1);
    EXPECT_EQ(demo_step[0], 1);
    EXPECT_EQ(view_rec[0].kind, kViewTrackside);
}

TEST_F(Views, TheChaseCameraSwingsRoundTheCartInItsFrameLookingTheWayItGoes) {
    VIEW_init(0, kViewChase, 0, 0);
    view_rec[0].angle = 0;
    passes(1);
    // (0, 2000, 900) in the cart's frame, whose forward is -x.
    EXPECT_THAT(eye(), IsVector(-1900, 200, 1200));
    EXPECT_THAT(ahead(), IsDirection(-1, 0, 0));
}

TEST_F(Views, AKindWithNoSetUpKeepsTheViewAndSaysSo) {
    VIEW_init(0, kViewFixed, 0, 0);
    VIEW_init(0, 8, 2, 1);
    EXPECT_EQ(view_rec[0].kind, kViewFixed);
    EXPECT_EQ(std::tuple(view_game[0], view_cart[0]), std::tuple(2, 1));
    EXPECT_EQ(textAt(1, 31, 26), "VIEW_init : invalid switch");
}

// The camera build's cameras hang on the track's sections.
struct Cameras : Views {
    Cameras() {
        camera_build = 1;
        game_setup[0].player_slot = 0;
        camera_group_count = 7;
        section.cameras.push_back(placement(21, CameraKind::Pan, {3000, 4000, 2500}));
        cart.section = &section;
        cart.track_pos = {0, 0, 500};
    }
    static CAMENTRY placement(INT32 number, CameraKind kind, QRCVEC at) {
        CAMENTRY camera{.section = number, .kind = kind, .rotation = MAT_IDENTITY, .position = at};
        return camera;
    }

    WORLDNODE section, next;
};

TEST_F(Cameras, ASwingingCameraStartsWhereItStandsAndSwingsRoundTheTrack) {
    CAMERA_init(0);
    EXPECT_EQ(current_camera_id, 21);
    EXPECT_EQ(view_rec[0].kind, kViewCameraSwing);
    EXPECT_NEAR(view_rec[0].angle, -0.6435011f, 1e-5f);
    EXPECT_FLOAT_EQ(view_rec[0].distance, 5000);
    EXPECT_FLOAT_EQ(view_rec[0].height, 2000);

    frame_time = 0;
    passes(1);
    EXPECT_THAT(eye(), IsVector(3000, 4000, 2500));
    frame_time = 1;
    passes(1);
    EXPECT_NEAR(view_rec[0].rate, 0.3141593f, 1e-5f);  // 18 degrees a second
}

TEST_F(Cameras, TheViewChangesOnlyWhenTheCartReachesAnotherCamera) {
    CAMERA_init(0);
    next.cameras.push_back(placement(21, CameraKind::Track, {0, 0, 0}));  // the same camera, seen again
    cart.section = &next;
    view_rec[0].distance = 123;
    CAMERA_update(0);
    EXPECT_EQ(view_rec[0].kind, kViewCameraSwing);
    EXPECT_FLOAT_EQ(view_rec[0].distance, 123);

    next.cameras.front() = placement(22, CameraKind::Middle, {100, 0, 1500});
    CAMERA_update(0);
    EXPECT_EQ(std::tuple(current_camera_id, view_rec[0].kind), std::tuple(22, kViewCameraFollow));
    passes(1);
    EXPECT_THAT(eye(), IsVector(100, 0, 1500));
    EXPECT_THAT(ahead(), IsDirection(-0.0995f, 0, -0.9950f));
}

TEST_F(Cameras, ASectionWithoutACameraAtPlayStartGivesTheRidersEye) {
    section.cameras.clear();
    CAMERA_init(0);
    EXPECT_EQ(current_camera_id, -1);
    EXPECT_EQ(view_rec[0].kind, kViewRider);
    EXPECT_EQ(textAt(1, 31, 24), "Cannot initialise camera");
}

TEST_F(Cameras, PastTheLastCamerasGroupTheCameraOrbitsTheCart) {
    CAMERA_init(0);
    cart.stage = 7;
    cart.section = &next;  // with no camera of its own
    CAMERA_update(0);
    EXPECT_EQ(std::tuple(current_camera_id, view_rec[0].kind), std::tuple(-1, kViewOrbit));
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// A big white square stands at the world's origin, and a view from the hi-score entry's eye looks straight at it.
struct SentViews : Stage {
    SentViews() {
        startGraphics(2);
        loadLetters();
        first_game = 2;  // a slave pod's games
        OBJ_define_bitmap(kSceneBitmap, &square, Glyph::CapitalA, 100.0f);
        square.model.mat = MAT_IDENTITY;
        OBJ_set_model(&square, kSendAll);
    }
    ~SentViews() override {
        OBJ_free(&square);
        first_game = 0;
    }

    bool seenAtTheCentre(int channel) { return pixel(channel, screen_centre.x, screen_centre.y) == kWhite; }

    GAMEOBJ square;
};

TEST_F(SentViews, AnEvenViewGoesToTheFirstChannelAndAnOddOneToTheSecond) {
    OBJ_show(&square, 2);
    OBJ_show(&square, 3);
    render();
    EXPECT_FALSE(seenAtTheCentre(0));  // the boards' views stand in the square

    VIEW_init(2, kViewHiScore, 2, 0);
    VIEW_apply(2);
    render();
    EXPECT_TRUE(seenAtTheCentre(0));
    EXPECT_FALSE(seenAtTheCentre(1));

    VIEW_init(3, kViewHiScore, 3, 1);
    VIEW_apply(3);
    render();
    EXPECT_TRUE(seenAtTheCentre(1));
}

}  // namespace
}  // namespace korva
