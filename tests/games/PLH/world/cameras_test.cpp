#include <gmock/gmock.h>

#include "games/PLH/core/games.h"
#include "games/PLH/world/camera_table.h"
#include "games/PLH/world/cameras.h"
#include "stage.h"

namespace plh {
namespace {

// Level 1's table is the shipped one: find a covered cell and an uncovered one.
struct Cameras : Stage {
    Cameras() {
        game().Level = 1;
        game().Playing = 1;
        for (int cell = 0; cell < kGridCells; ++cell) {
            const INT32 camera = CameraOfCell(1, cellX(cell), cellY(cell));
            if (camera != kNoCamera && covered < 0) covered = cell, coveringCamera = camera;
            if (camera == kNoCamera && uncovered < 0) uncovered = cell;
        }
        for (int camera = 0; camera <= coveringCamera; ++camera) {
            const int model = AllocModel(0, "camera");
            ModelAt(model).model.mat.m[3][2] = 3500;
            CurWorld().CameraModels.add(model);
        }
    }
    static void standIn(int body, int cell) {
        game().BodyGridX[body] = INT16(cellX(cell));
        game().BodyGridY[body] = INT16(cellY(cell));
    }

    int covered = -1, uncovered = -1;
    INT32 coveringCamera = 0;
};

TEST_F(Cameras, TheCameraOfTheFollowedBodysCellIsTakenAndNoneKeepsIt) {
    ASSERT_GE(covered, 0);
    ASSERT_GE(uncovered, 0);
    game().DebugEntity = 0;
    SeatOf(0).CurrentCamera = -5;
    standIn(0, covered);
    ChooseCamera(0);
    EXPECT_EQ(SeatOf(0).CurrentCamera, coveringCamera);
    SeatOf(0).CurrentCamera = -5;
    for (const auto& [gx, gy] : {std::pair{-1, 3}, std::pair{25, 3}, std::pair{3, 127}}) {
        game().BodyGridX[0] = INT16(gx);
        game().BodyGridY[0] = INT16(gy);
        ChooseCamera(0);
        EXPECT_EQ(SeatOf(0).CurrentCamera, -5) << gx << ", " << gy;
    }
    standIn(0, uncovered);
    ChooseCamera(0);
    EXPECT_EQ(SeatOf(0).CurrentCamera, -5);
}

// A table that names a camera the level was built without is read as no camera, not as a model past the list.
TEST_F(Cameras, ACameraPastTheLevelsCountIsNone) {
    CurWorld().CameraModels.count = INT16(coveringCamera);
    SeatOf(0).CurrentCamera = -5;
    standIn(0, covered);
    ChooseCamera(0);
    EXPECT_EQ(SeatOf(0).CurrentCamera, -5);
}

TEST_F(Cameras, AfterTenSecondsTheCameraFollowsWhoeverGainedMost) {
    standIn(0, covered);
    standIn(1, covered);
    game().Score = {500, 900, 0, 0};
    game().BankedScore = {0, 100, 0, 0};
    Now = 5;
    EXPECT_EQ(FollowGame(0), 0);
    EXPECT_EQ(game().DebugEntity, 0);  // not yet ten seconds
    Now = 11;
    FollowGame(0);
    EXPECT_EQ(game().DebugEntity, 1);
    EXPECT_FLOAT_EQ(ViewsOf(game()).LastSwitchTime, 11);
    EXPECT_EQ(table().ViewCell[0], (ViewCellXY{}));
}

TEST_F(Cameras, AnUncoveredPlayerIsNotSwitchedTo) {
    standIn(1, uncovered);
    SwitchCameraPlayer(1);
    EXPECT_EQ(game().DebugEntity, 0);
}

TEST_F(Cameras, WhenTheFollowedGameEndsAnotherOpenGameIsFollowed) {
    game().Playing = 0;
    OpenGame(1);
    GAMEDATA& other = *GetGame(1);
    other.Level = 0;  // the start room is taken only from the fourth try on
    other.SeatFlags = {SeatInGame, 0, 0, 0};
    EXPECT_EQ(FollowGame(0), 1);
    EXPECT_EQ(CurGame, &other);
    EXPECT_EQ(SwitchCameraGame(1, 3), 1);  // no such game
}

}  // namespace
}  // namespace plh
