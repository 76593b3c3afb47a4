#include "games/PLH/world/views.h"

#include <cmath>
#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/compass.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/world.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kEyeAhead = 200;    // the eye stands this far in front of the body's centre
constexpr FLOAT32 kEyeHeight = 1200;  // above the body's position
constexpr FLOAT32 kShaftTop = -9050, kShaftFall = 1200, kShaftSpin = 8;  // the teleport shaft, per second
constexpr FLOAT32 kTeleportGamma = 4.0f;
constexpr FLOAT32 kWidestFov = 90;
constexpr FLOAT32 kNearClip = 0.1f, kFarClip = 1000000;

FLOAT32 wrapped(FLOAT32 angle) {
    angle = std::fmod(angle, 2 * kPi);
    return angle < 0 ? angle + 2 * kPi : angle;
}

const TRKREC& viewSensor(const GAMEDATA& game, int seat) {
    const int sensor = game.DebugSensor == 1 ? 1 : 0;
    return game.SeatTrackers[game.Console[seat] & 3][sensor];
}

// Whole turns of the head through -y: from the third quarter into the second lowers the count, back raises it.
void countTurns(GAMEDATA& game, int seat, const TRKREC& sensor) {
    int e = static_cast<int>(sensor.az * 180 / kPi);
    if (e < 0) e += 360;
    const int before = game.HeadAzimuth[seat];
    const auto within = [](int angle, int low, int high) { return angle >= low && angle <= high; };
    if (within(before, 180, 270) && within(e, 90, 179)) --game.TurnCount[seat];
    if (within(before, 90, 179) && within(e, 180, 270)) ++game.TurnCount[seat];
    game.HeadAzimuth[seat] = INT16(e);
}

void alignBody(const GAMEDATA& game, int seat, SeatScene& scene, const TRKREC& sensor) {
    Body& body = BodyAt(seat);
    const int align = ViewAlign;
    if (align != 0 && (game.seatButtons(seat) & MoveBit)) {
        const INT16 turns = game.TurnCount[seat];
        FLOAT32 head = sensor.az;
        if (head > kPi) head -= 2 * kPi;
        body.Heading += turns <= 0 ? head / align : turns > 0 ? kPi / align : -kPi / align;
    }
    scene.HeadingCos = std::cos(body.Heading);
    scene.HeadingSin = std::sin(body.Heading);
}

void teleportView(GAMEDATA& game, int seat) {
    if (!ViewDownTheShaft(seat, Now - game.HitTime[seat])) return;
    game.HitTime[seat] = 0;
    BodyHeadingFromView(seat);
    ShowSeatHud(seat);
}

void placeView(GAMEDATA& game, int seat, SeatScene& scene, const TRKREC& sensor) {
    if (game.HitTime[seat] > 0) return teleportView(game, seat);
    const Body& body = BodyAt(seat);
    QRCMAT& m = scene.SeatView.mat;
    MatSetRotateX(m, sensor.el);
    MatRotateZ(m, sensor.az + body.Heading);
    m.m[3][0] = body.BodyPos.x + game.ViewOffset[0] + kEyeAhead * m.m[1][0];
    m.m[3][1] = body.BodyPos.y + game.ViewOffset[1] + kEyeAhead * m.m[1][1];
    m.m[3][2] = body.BodyPos.z + game.ViewOffset[2] + kEyeHeight;
}

}  // namespace

SceneViews& ViewsOf(const GAMEDATA& game) {
    static SideTable<SceneViews> scenes("views (ViewsOf)");
    return scenes.of(game);
}

UINT32 SeatViewMask(const GAMEDATA& game, int seat) {
    return CameraMachine ? 1 : UINT32(game.Console[seat] - game.GameMachineBase + 1);
}

EyeCell CellOfPoint(FLOAT32 x, FLOAT32 y) { return {gridOf(x), gridOf(y)}; }

void SetupSeatView(int seat) {
    GAMEDATA& game = *CurGame;
    SeatScene& scene = SeatOf(seat);
    scene.SeatView = {};
    MAT_Identity(&scene.SeatView.mat);
    scene.SeatView.update = ~0u;
    // At start-up no seat has its console yet, and the unit's number stands for the seat.
    const bool seated = game.Console[seat] != kNoConsole;
    PIX_SetView(seated ? SeatViewMask(game, seat) : UINT32((seat & 1) + 1), &scene.SeatView);
}

void ResetSeatViews(GAMEDATA& game) {
    ModelsOf(game).ViewCell.fill({});
    for (SeatScene& scene : ViewsOf(game).seats) {
        scene.TargetFov = kStartFov;
        scene.SeatWindow.fov = kStartFov;
        scene.SeatWindow.update |= PIX_WINDOW_FOV;
        scene.CurrentCamera = 0;
    }
    game.HitTime.fill(0);
    game.VisibilityDirty = 1;
}

void SetupWindow(int seat) {
    const UINT32 mask = seat % 2 ? 2 : 1;
    INT32 width = 0, height = 0;
    PIX_GetResolution(mask, &width, &height);
    PIXWINDOW& window = SeatOf(seat).SeatWindow;
    window = {};
    window.maxX = UINT16(width - 1);
    window.maxY = UINT16(height - 1);
    window.centerX = UINT16(window.maxX / 2);
    window.centerY = UINT16(window.maxY / 2);
    window.fov = kStartFov;
    window.nearClip = kNearClip;
    window.farClip = kFarClip;
    window.views = UINT32(seat + 1);
    window.update = ~0u;
    SeatOf(seat).TargetFov = kStartFov;
    PIX_SetWindow(mask, &window);
    PIX_SwitchWindow(mask, mask, PIX_ON);
}

void BodyHeadingFromView(int seat) {
    const GAMEDATA& game = *CurGame;
    const FLOAT32 start = wrapped(CurWorld().StartHeading[seat]);
    BodyAt(seat).Heading = start - wrapped(viewSensor(game, seat).az);
}

bool ViewDownTheShaft(int seat, FLOAT32 t) {
    const GAMEDATA& game = *CurGame;
    SeatScene& scene = SeatOf(seat);
    QRCMAT& m = scene.SeatView.mat;
    MatSetRotateX(m, -kPi / 2);
    MatRotateZ(m, kShaftSpin * t);
    scene.TargetFov = kStartFov;
    m.m[3][0] = m.m[3][1] = 0;
    m.m[3][2] = kShaftTop - kShaftFall * t;
    if (const int unit = UnitOfView(game, seat); unit >= 0) ChannelGamma[unit] = kTeleportGamma;
    return t > kTeleportSeconds;
}

void EaseFieldOfView(int seat, UINT32 windowMask) {
    SeatScene& scene = SeatOf(seat);
    PIXWINDOW& window = scene.SeatWindow;
    scene.TargetFov = std::min(scene.TargetFov, kWidestFov);
    if (scene.TargetFov > window.fov + 1)
        window.fov += 1;
    else if (scene.TargetFov >= window.fov - 1)
        window.fov = scene.TargetFov;
    else
        window.fov -= 1;
    window.update = PIX_WINDOW_FOV;
    PIX_SetWindow(windowMask, &window);
}

int MoveViewCell(int seat) {
    GAMEDATA& game = *CurGame;
    const QRCMAT& eye = SeatOf(seat).SeatView.mat;
    const EyeCell cell = CellOfPoint(eye.m[3][0], eye.m[3][1]);
    if (!isOnGrid(cell.gx, cell.gy)) return 0;  // the teleport shaft and the camera's far views stand off the grid
    ViewCellXY& now = CurModels().ViewCell[seat];
    const ViewCellXY seen{UINT8(cell.gx), UINT8(cell.gy)};
    if (now == seen) return 0;
    now = seen;
    UpdateCellVisibility(game, CurWorld(), cell.gx, cell.gy, seat);
    return 1;
}

int change_view(int seat) {
    if (seat < 0 || seat >= kSeats) {
        DebugPrint("\nBad Player number  (change_view) \n");
        return 0;
    }
    GAMEDATA& game = *CurGame;
    if (game.Console[seat] == kNoConsole) {
        DebugPrint("\nBad Console number (change_view) \n");
        return 0;
    }
    if (seat == game.KnockedOutSeat - 1) return 0;
    SeatScene& scene = SeatOf(seat);
    const TRKREC sensor = viewSensor(game, seat);
    countTurns(game, seat, sensor);
    alignBody(game, seat, scene, sensor);
    placeView(game, seat, scene, sensor);
    scene.SeatView.update = PIX_VIEW_MATRIX;
    PIX_SetView(SeatViewMask(game, seat), &scene.SeatView);
    if (game.seatActive(seat) && game.Level != 0 && !PointCompass(seat, sensor.az + BodyAt(seat).Heading)) return 0;
    EaseFieldOfView(seat, UINT32(UnitOfView(game, seat) + 1));
    return MoveViewCell(seat);
}

}  // namespace plh
