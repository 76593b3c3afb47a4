#include <gmock/gmock.h>

#include <numbers>

#include "games//PLH/defs/level_files.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/world/compass.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/resources.h"
#include "stage.h"

namespace plh {
namespace {

using testing::HasSubstr;

std::string messages() {
    std::string all;
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) all += textRow(row) + "\n";
    return all;
}

constexpr FLOAT32 kDegree = std::numbers::pi_v<FLOAT32> / 180;

struct Views : Stage {
    Views() {
        Now = 100;
        game().Level = 1;
        BodyAt(0).BodyPos = {5 * kCellSize, 5 * kCellSize, 0};
        ModelHandles[modelNumber("target01")] = kRedTarget;
        ModelHandles[modelNumber("target05")] = kVault;
        game().RouteGrid.fill(kNoStep);
        AICompass = false;
    }
    ~Views() override {
        ModelHandles.fill(PIX_NO_MODEL);
        AICompass = true;
    }

    static void head(FLOAT32 degrees) { game().SeatTrackers[0][0].az = degrees * kDegree; }
    int target(INT32 kind, int gx, int gy) {
        const int model = AllocModel(kind, "target");
        ModelAt(model).model.mat.setRow(QRCMAT::Position, {FLOAT32(gx * kCellSize), FLOAT32(gy * kCellSize), 1500});
        CurWorld().TargetList.add(model);
        return model;
    }
    static void route(int layer, int gx, int gy, UINT8 step) {
        game().RouteGrid[routeOffset(0, layer, cellIndex(gx, gy))] = step;
    }
    static int compassSector() {
        const PIXBITMAP& compass = Hud.compasses[0];
        return compass.srcx / 64 + 4 * (compass.srcy / 32);
    }

    static constexpr INT32 kRedTarget = 101, kVault = 105;
};

TEST_F(Views, TheEyeStandsAheadOfAndAboveTheBodyAndReportsANewCellOnce) {
    target(kRedTarget, 5, 9);
    EXPECT_EQ(change_view(0), 1);
    const QRCVEC eye = SeatOf(0).SeatView.mat.row(3);
    EXPECT_FLOAT_EQ(eye.x, 25000);
    EXPECT_FLOAT_EQ(eye.y, 25200);
    EXPECT_FLOAT_EQ(eye.z, 1200);
    EXPECT_EQ(table().ViewCell[0], (ViewCellXY{5, 5}));
    EXPECT_EQ(change_view(0), 0);
}

TEST_F(Views, TurnsThroughMinusYAreCountedEachWay) {
    target(kRedTarget, 5, 9);
    for (const FLOAT32 degrees : {170, 190, 300, 10, 100, 170, 190}) {
        head(degrees);
        change_view(0);
    }
    EXPECT_EQ(game().TurnCount[0], 2);
    for (const FLOAT32 degrees : {170, 10, 300, 190, 170}) {
        head(degrees);
        change_view(0);
    }
    EXPECT_EQ(game().TurnCount[0], 0);  // back through -y twice
}

TEST_F(Views, AHitSeatFallsDownTheShaftForTwoSeconds) {
    target(kRedTarget, 5, 9);
    game().HitTime[0] = 99;
    change_view(0);
    const QRCMAT& view = SeatOf(0).SeatView.mat;
    EXPECT_NEAR(view.m[1][2], -1, 1e-6);  // looking straight down
    EXPECT_FLOAT_EQ(view.m[3][2], -9050 - 1200);
    EXPECT_FLOAT_EQ(ChannelGamma[0], 4.0f);
    Now = 101.5f;
    change_view(0);
    EXPECT_EQ(game().HitTime[0], 0);
    ChannelGamma = {2.0f, 2.0f};
}

TEST_F(Views, TheFieldOfViewMovesAtMostADegreeAFrame) {
    PIXWINDOW& window = SeatOf(0).SeatWindow;
    struct Case {
        FLOAT32 target, after;
    };
    for (const Case& c : {Case{120, 61}, Case{60.5f, 60.5f}, Case{59.5f, 59.5f}, Case{30, 59}}) {
        window.fov = 60;
        SeatOf(0).TargetFov = c.target;
        EaseFieldOfView(0, 1);
        EXPECT_FLOAT_EQ(window.fov, c.after) << c.target;
    }
}

// Facing +y from the middle of cell (5, 5): straight ahead is sector 15, a quarter turn right sector 3.
TEST_F(Views, TheCompassFollowsTheRouteOrElseTheBearing) {
    target(kRedTarget, 9, 5);
    route(0, 5, 5, North);
    route(0, 5, 6, North);
    change_view(0);
    EXPECT_EQ(compassSector(), 15);
    route(0, 5, 5, East);
    route(0, 6, 5, East);
    table().ViewCell[0] = {};
    change_view(0);
    EXPECT_EQ(compassSector(), 3);
    route(0, 5, 5, kNoStep);  // no route: straight at the target, which is east too
    change_view(0);
    EXPECT_EQ(compassSector(), 3);
}

TEST_F(Views, ASixthOwnTargetHasNoRouteLayerAndTheVaultsIsNotBorrowed) {
    for (int k = 0; k < 5; ++k) target(kRedTarget, 20, 20 + k % 3);
    target(kRedTarget, 9, 5);  // the nearest, in slot 5
    route(kVaultLayer, 5, 5, West);
    change_view(0);
    EXPECT_EQ(SeatOf(0).CompassTarget, 5);
    EXPECT_EQ(compassSector(), 3);
}

TEST_F(Views, WithNoTargetLeftTheCompassPointsAtTheVaultThenTheUpdateStops) {
    target(kVault, 5, 1);
    change_view(0);
    EXPECT_EQ(compassSector(), CompassSector(12.27184630308513f - std::numbers::pi_v<FLOAT32>));

    CurWorld().TargetList = {};
    table().ViewCell[0] = {};
    PlayMessages = {};
    EXPECT_EQ(change_view(0), 0);
    EXPECT_THAT(messages(), HasSubstr("No Targets to aim for !!"));
    EXPECT_EQ(table().ViewCell[0], (ViewCellXY{}));
}

TEST_F(Views, AnEyeOffTheGridLeavesTheViewCellAlone) {
    target(kRedTarget, 5, 9);
    BodyAt(0).BodyPos = {-9000, 4000, 0};
    EXPECT_EQ(change_view(0), 0);
    EXPECT_EQ(table().ViewCell[0], (ViewCellXY{}));
}

}  // namespace
}  // namespace plh
