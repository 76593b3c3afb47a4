#include "games/PLH/scene/bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fresh_records.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/world/model_table.h"
#include "pc/directory.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kDegree = kPi / 180;

// Seat 0's avatar, played by a person, with the shipped figures: it stands at (10000, 10000) facing -x.
struct Bodies : FreshRecords {
    Bodies() {
        CurGame = &GameRecords[0];
        CurModels() = ModelTable();
        pc.install("PLH/runfiles");
        pc::changeDirectory("c:\\PLH");
        AnimReset();
        LoadAnimDatabase(kAnimDatabase);
        FrameTime = 0.02F;
        game().BodyCount = 1;
        game().SeatFlags[0] = SeatInGame;
        game().Console[0] = 0;
        Body& avatar = body();
        for (int part = 0; part < 15; ++part) avatar.PartModels[part] = AllocModel(part, "part");
        avatar.HeadModel = INT16(avatar.PartModels[2]);
        InitBody(avatar, 0);
        avatar.BodyClass = 0;
        avatar.BodyPos = {10000, 10000, 1460};
        avatar.Heading = kPi / 2;
        hand().setRow(QRCMAT::Position, {0, 1000, -300});  // a metre ahead of the head and a little below
    }
    ~Bodies() override { AnimFree(); }

    static GAMEDATA& game() { return *CurGame; }
    static Body& body() { return BodyAt(0); }
    static QRCMAT& hand() { return game().SeatTrackerMats[0][1]; }
    static const QRCMAT& part(int p) { return ModelAt(body().PartModels[p]).model.mat; }
    static bool shown(int p) { return ModelAt(body().PartModels[p]).slot[0] != kNotWanted; }

    test::Pc pc;
};

TEST_F(Bodies, AnAvatarFacesMidwayBetweenHeadAndGunTheShortWayRound) {
    const struct { FLOAT32 head, gun, shown; } cases[] = {{170, -170, 180}, {10, 30, 20}, {-10, 10, 0}, {-90, 0, -45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_NEAR(BlendedHeading(0, c.head * kDegree, c.gun * kDegree), c.shown * kDegree, 1e-5);
    }
    game().SeatTrackers[0][0].az = 170 * kDegree;
    game().SeatTrackers[0][1].az = -170 * kDegree;
    UpdateBodies();
    EXPECT_NEAR(body().PoseHeading, kPi / 2 + kPi, 1e-5);  // facing backwards
}

TEST_F(Bodies, TheGunHandSitsWhereThePlayerHoldsItAndTheArmReachesForIt) {
    UpdateBodies();
    const QRCVEC at = part(5).row(QRCMAT::Position);
    EXPECT_NEAR(at.x, 9000, 1e-3);  // a metre ahead, turned to the body's heading
    EXPECT_NEAR(at.y, 10000, 1e-3);
    EXPECT_NEAR(at.z, -300 + 1000 + 1460, 1e-3);

    // The hand is beyond the arm's 550, so the arm is straight: it rises as the hand lies above the shoulder,
    // and the forearm hangs from its end.
    const QRCVEC shoulder = part(3).row(QRCMAT::Position);
    const QRCVEC toHand = at - shoulder;
    const FLOAT32 reach = std::sqrt(toHand.x * toHand.x + toHand.y * toHand.y + toHand.z * toHand.z);
    ASSERT_GT(reach, 550);
    const QRCVEC along = -part(3).row(QRCMAT::Up);  // the arm hangs down its own z
    EXPECT_NEAR(along.z, toHand.z / reach, 1e-4);
    const QRCVEC elbow = part(4).row(QRCMAT::Position);
    EXPECT_NEAR(elbow.x, shoulder.x + 400 * along.x, 1e-2);
    EXPECT_NEAR(elbow.z, shoulder.z + 400 * along.z, 1e-2);

    EXPECT_TRUE(shown(5));  // in the player's own view only the gun hand shows
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(shown(0));
}

TEST_F(Bodies, AfterTheLastLevelAvatarsFaceAheadAndAreSeenWhole) {
    game().GameOver = 3;
    game().SeatTrackers[0][0].az = 1;
    UpdateBodies();
    EXPECT_EQ(body().PoseHeading, 0);
    for (int p = 0; p < 15; ++p) EXPECT_FALSE(shown(p)) << p;  // nothing more is asked of the views
    game().GameOver = 0;
    game().CameraViewMode = 1;
    UpdateBodies();
    for (int p = 0; p < 15; ++p) EXPECT_TRUE(shown(p)) << p;
}

TEST_F(Bodies, TheFlyingDroidBobsByItsFramesRow) {
    Body& droid = BodiesOf(game())[kSeats];
    game().BodyCount = kSeats + 1;
    droid.PartModels[0] = AllocModel(20, "droid");
    InitBody(droid, FlyBoy);
    droid.BodyClass = FlyBoy;
    droid.Anim = 5;  // InitBody leaves animation 0; the builder gives each enemy its own
    droid.BodyPos = {5000, 5000, 2080};
    droid.AnimTime = 8.5F;
    UpdateBodies();
    EXPECT_NEAR(droid.PosePosition.z, 2080 + 29.003 * 8, 1e-3);
    EXPECT_NEAR(part(0).row(QRCMAT::Position).x, 10000, 1e-3);
    EXPECT_NEAR(ModelAt(droid.PartModels[0]).model.mat.row(QRCMAT::Position).x, 5000 + 3.3961 * 8, 1e-3);
}

}  // namespace
}  // namespace plh
