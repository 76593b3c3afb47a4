#include <gmock/gmock.h>

#include <cmath>

#include "games/PLH/core/bodies.h"
#include "games/PLH/world/cameras.h"
#include "stage.h"

namespace plh {
namespace {

constexpr FLOAT32 kBodyX = 10000, kBodyY = 10000;  // the middle of cell (2, 2)

// Seat 0's view follows body 0 through a camera on the wall to the south of it.
struct CameraViews : Stage {
    CameraViews() {
        Now = 100;
        game().Level = 1;
        game().DebugEntity = 0;
        BodiesOf(game()) = {};
        Body& body = BodyAt(0);
        body.BodyPos = {kBodyX, kBodyY, 0};
        body.MainModel = INT16(AllocModel(redSquare, "main"));
        ModelAt(body.MainModel).model.mat.setRow(QRCMAT::Position, {kBodyX, kBodyY, 1500});
        body.HeadModel = INT16(AllocModel(redSquare, "head"));
        ModelAt(body.HeadModel).model.mat.setRow(QRCMAT::Position, {kBodyX, kBodyY, 2600});
        game().BodyGridX[0] = game().BodyGridY[0] = 2;
        camera = AllocModel(redSquare, "camera");
        ModelAt(camera).model.mat.setRow(QRCMAT::Position, {kBodyX, 0, 3700});
        CurWorld().CameraModels.add(camera);
        scene().CurrentCamera = 0;
    }
    ~CameraViews() override { CameraViewType = AutoView; }

    static SeatScene& scene() { return SeatOf(0); }
    static QRCVEC eye() { return scene().SeatView.mat.row(QRCMAT::Position); }
    static QRCVEC forward() { return scene().SeatView.mat.row(QRCMAT::Forward); }
    // The cells of the level that have a section, as the close-up needs somewhere to stand.
    static void sections(std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [gx, gy] : cells) {
            World& world = CurWorld();
            world.SectionGrid[cellIndex(gx, gy)] = world.SectionCount;
            world.Sections[world.SectionCount++] = {0, 0, gx * kCellSize, gy * kCellSize, INT16(cellIndex(gx, gy))};
        }
    }

    int camera = -1;
};

TEST_F(CameraViews, TheFixedCameraTurnsToTheBodyAndTheEyeHangsBelowIt) {
    CameraViewType = FixedCameraView;
    CameraView(0);
    // 10000 away, above 3500 so only 300 below the camera, aiming 500 above the feet: 2900 down.
    const FLOAT32 down = std::atan2(-2900.0f, 10000.0f);
    EXPECT_NEAR(forward().x, 0, 1e-5);
    EXPECT_NEAR(forward().y, std::cos(down), 1e-5);
    EXPECT_NEAR(forward().z, std::sin(down), 1e-5);
    EXPECT_EQ(eye(), (QRCVEC{kBodyX, 0, 3400}));
    EXPECT_EQ(ModelAt(camera).model.mat.row(QRCMAT::Forward), forward());
    EXPECT_TRUE(game().ModelDirty[camera] & PIX_MODEL_ROTATION);
    EXPECT_FLOAT_EQ(scene().TargetFov, 90);  // atan(10000 / 10000) is a right angle's half
}

TEST_F(CameraViews, ThePlayersViewIsTheMainModelsWithOnlyTheGunHandShown) {
    Body& body = BodyAt(0);
    body.PartModels[0] = body.MainModel;
    body.PartModels[5] = AllocModel(redSquare, "gun hand");
    for (const int part : {0, 5}) ShowModel(body.PartModels[part], 0);
    CameraViewType = PlayersView;
    CameraView(0);
    EXPECT_EQ(eye(), (QRCVEC{kBodyX, kBodyY, 2200}));
    EXPECT_EQ(ModelAt(body.PartModels[0]).slot[0], kNotWanted);
    EXPECT_EQ(ModelAt(body.PartModels[5]).slot[0], kWantedOutOfView);
    EXPECT_FLOAT_EQ(scene().TargetFov, 80);
}

TEST_F(CameraViews, TheCloseUpComesInUntilItStandsInTheLevel) {
    sections({{2, 2}, {2, 1}});
    scene().CameraMode = 2;
    scene().CameraModeTime = 97;
    CameraViewType = CloseUpView;
    CameraView(0);
    // From 2750 behind, already in cell (2, 1), then the last 750 taken off: 2000 behind, 1000 below the head.
    EXPECT_EQ(eye(), (QRCVEC{kBodyX, kBodyY - 2000, 1600}));
    EXPECT_NEAR(forward().x, 0, 1e-5);
    EXPECT_NEAR(forward().z, std::sin(std::atan(750.0f / 2000)), 1e-5);
    EXPECT_FLOAT_EQ(scene().TargetFov, 110 - 3 * 7);
}

TEST_F(CameraViews, WithNowhereToStandTheCloseUpLeavesTheView) {
    CameraViewType = CloseUpView;
    scene().SeatView.mat.setRow(QRCMAT::Position, {1, 2, 3});
    CameraView(0);
    EXPECT_EQ(eye(), (QRCVEC{1, 2, 3}));
    EXPECT_THAT(textRow(kFirstMessageRow) + textRow(kFirstMessageRow + 1), testing::HasSubstr("COULD NOT DO CLOSE_UP"));
}

// Every four seconds the view looks another way: high rooms alternate the fixed camera with the player's view
// (or the spin, far from doors); low rooms the close-up with either; a hit or a body in the air sees the shaft.
TEST_F(CameraViews, TheViewChangesItsWayOfLookingByTheRoom) {
    enum { Fixed, Players, Close, Shaft, Spin };
    struct Case {
        INT16 ceiling;
        bool door;
        UINT8 before;
        FLOAT32 hitAgo, height;
        UINT8 after;
    };
    const Case cases[] = {
        {0, false, Fixed, 0, 0, Close},    {0, false, Close, 0, 0, Spin},     {0, true, Close, 0, 0, Players},
        {5000, false, Close, 0, 0, Fixed}, {5000, false, Fixed, 0, 0, Spin},  {5000, true, Fixed, 0, 0, Players},
        {0, false, Close, 1, 0, Shaft},    {0, false, Close, 0, 1600, Shaft},
    };
    for (const Case& c : cases) {
        World& world = CurWorld();
        world = World{};
        world.CameraModels.add(camera);
        world.cell(2, 2).Ceiling = c.ceiling;
        if (c.door) {
            sections({{3, 3}});
            world.Doors[world.DoorCount++].section = 0;
        }
        scene().CameraMode = c.before;
        scene().CameraModeTime = Now - 5;
        game().HitTime[0] = c.hitAgo > 0 ? Now - c.hitAgo : 0;
        BodyAt(0).BodyPos.z = c.height;
        CameraView(0);
        EXPECT_EQ(scene().CameraMode, c.after) << c.ceiling << " " << c.door << " " << int(c.before);
        EXPECT_FLOAT_EQ(scene().CameraModeTime, Now);
    }
    EXPECT_LT(eye().z, -9050);  // the last one fell down the shaft
}

}  // namespace
}  // namespace plh
