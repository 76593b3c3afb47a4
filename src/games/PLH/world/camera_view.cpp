// A camera view watches the followed body (DebugEntity) from outside: through the security camera that covers
// its cell, through its own eyes, from close behind it, circling round it, or down the teleport shaft. Every
// four seconds the view picks another way to look, by how high the room is and whether a door is near.
#include <cmath>
#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/channels.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/cameras.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"
#include "games/shared/geometry.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

enum CameraMode : UINT8 { FixedCameraMode, PlayersViewMode, CloseUpMode, TeleportMode, SpinMode };

constexpr FLOAT32 kModeSeconds = 4;
constexpr FLOAT32 kHighCeiling = 4000;
constexpr int kInductionSwapSeconds = 10;
constexpr FLOAT32 kAirborne = 1500;  // a body higher than this is seen falling down the shaft
constexpr INT16 kActionRestart = 500, kActionStart = 30, kActionEnd = 150;  // frames of the action timer
constexpr FLOAT32 kActionFov = 60, kPlayersViewFov = 80, kWidestCameraFov = 110;

// The fixed camera's eye stands this far below the camera model, and aims at this height above the feet.
constexpr FLOAT32 kBelowCamera = 1300, kBelowCameraCloseUp = 2450, kHighCamera = 3500, kHighCameraDrop = 1000;
constexpr FLOAT32 kAimAboveFeet = 500;
constexpr FLOAT32 kLensReach = 10000;  // the field of view takes in this much at the body

constexpr FLOAT32 kAboveMainModel = 700;
constexpr int kGunHandPart = 5;

// The close-up's eye starts this far behind the body and comes in until it stands in a section.
constexpr FLOAT32 kBehind = 2750, kComeIn = 250, kNearest = 200, kFarCloseUp = 950, kFarCloseUpCut = 750;
constexpr FLOAT32 kCloseUpRise = 750;  // the eye looks up by atan(750 / its distance)
constexpr FLOAT32 kCloseUpBelowHead = 1000, kSpinAboveHead = 500;
constexpr FLOAT32 kCloseUpTilt = kPi / 8;
constexpr FLOAT32 kAttractSwing = kPi / 10;
constexpr FLOAT32 kSpinRate = 0.75f;  // radians a second
constexpr FLOAT32 kLongestForcedFall = 5;

FLOAT32 bearingTo(FLOAT32 fromX, FLOAT32 fromY, FLOAT32 toX, FLOAT32 toY) {
    return std::atan2(-(toX - fromX), toY - fromY);
}

QRCVEC positionOf(const QRCMAT& m) { return {m.m[3][0], m.m[3][1], m.m[3][2]}; }

bool noDoorAround(const World& world, int gx, int gy) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (DoorOfSection(world, world.sectionAt(gx + dx, gy + dy))) return false;
    return true;
}

// A seat in play holding its trigger, or a body that fires on its own.
bool inAction(const GAMEDATA& game, int b, const Body& body) {
    if (b < kSeats && game.seatActive(b)) return game.Level > 0 && (game.seatButtons(b) & TriggerBit);
    return body.Action == Fire;
}

void countAction(const GAMEDATA& game, int b, const Body& body, SeatScene& scene) {
    ++scene.ActionTimer;
    if (inAction(game, b, body)) {
        if (scene.ActionTimer > kActionRestart) scene.ActionTimer = 0;
        if (scene.ActionTimer > kActionStart && scene.ActionTimer < kActionEnd) scene.ActionTimer = kActionStart;
    }
    const bool acting = scene.ActionTimer >= kActionStart && scene.ActionTimer <= kActionEnd;
    scene.ActionView = acting && body.Action != HitBack ? 1 : 0;
    if (scene.ActionView) scene.TargetFov = kActionFov;
}

FLOAT32 hitTimeOf(const GAMEDATA& game, int b) { return b < kSeats ? game.HitTime[b] : 0; }

UINT8 nextMode(const GAMEDATA& game, int b, const Body& body, const SeatScene& scene) {
    const World& world = WorldOf(game);
    const int gx = game.BodyGridX[b], gy = game.BodyGridY[b];
    bool noDoor = noDoorAround(world, gx, gy);
    const UINT8 mode = scene.CameraMode;
    UINT8 next = CloseUpMode;
    if (isOnGrid(gx, gy) && world.cell(gx, gy).Ceiling > kHighCeiling) {
        if (game.Induction) noDoor = static_cast<int>(Now) / kInductionSwapSeconds % 2 == 1;
        next = mode != FixedCameraMode ? FixedCameraMode : noDoor ? SpinMode : PlayersViewMode;
    } else if (mode == CloseUpMode) {
        next = noDoor ? SpinMode : PlayersViewMode;
    }
    if (body.Action == HitBack && next == FixedCameraMode) next = CloseUpMode;
    const FLOAT32 sinceHit = Now - hitTimeOf(game, b);
    if (body.BodyPos.z > kAirborne || (hitTimeOf(game, b) > 0 && sinceHit > 0 && sinceHit < kTeleportSeconds))
        next = TeleportMode;
    return next;
}

void chooseMode(const GAMEDATA& game, int b, const Body& body, SeatScene& scene) {
    if (Now - scene.CameraModeTime > kModeSeconds || scene.CameraMode == TeleportMode) {
        const UINT8 next = nextMode(game, b, body, scene);
        if (next != scene.CameraMode) scene.CameraModeTime = Now;
        scene.CameraMode = next;
    }
    if (CameraViewType != AutoView) scene.CameraMode = UINT8(CameraViewType - 1);
}

// The model of the camera that covers the body's cell, or -1.
int currentCamera(const SeatScene& scene) {
    const World& world = CurWorld();
    if (scene.CurrentCamera < 0 || scene.CurrentCamera >= world.CameraModels.count) return -1;
    return world.CameraModels.models[scene.CurrentCamera];
}

void fixedCamera(int seat, const Body& body, SeatScene& scene) {
    const int camera = currentCamera(scene);
    if (camera < 0) return;
    QRCMAT& m = ModelAt(camera).model.mat;
    const QRCVEC at = positionOf(m);
    const FLOAT32 distance = std::hypot(body.BodyPos.x - at.x, body.BodyPos.y - at.y);
    FLOAT32 below = scene.CloseUp ? kBelowCameraCloseUp : kBelowCamera;
    if (at.z > kHighCamera) below -= kHighCameraDrop;
    const FLOAT32 drop = at.z - below - (body.BodyPos.z + kAimAboveFeet);
    MatFromTwoAngles(m, bearingTo(at.x, at.y, body.BodyPos.x, body.BodyPos.y), bearingTo(0, 0, drop, distance));
    CurGame->ModelDirty[camera] |= PIX_MODEL_ROTATION;
    scene.TargetFov = std::atan(kLensReach / distance) * 360 / kPi;
    scene.SeatView.mat = m;
    scene.SeatView.mat.m[3][2] -= below + CurGame->ViewOffset[2];
    ShowBodyParts(body, seat);
}

void playersView(int seat, const Body& body, SeatScene& scene) {
    if (body.MainModel < 0) return;
    scene.SeatView.mat = ModelAt(body.MainModel).model.mat;
    scene.SeatView.mat.m[3][2] += kAboveMainModel;
    scene.TargetFov = kPlayersViewFov;
    for (int part = 0; part < kMostParts; ++part) {
        const INT32 model = body.PartModels[part];
        if (model < 0) continue;
        if (part == kGunHandPart)
            ShowModel(model, seat);
        else
            HideModel(model, seat);
    }
}

// From behind the body along `heading`, come in until the eye stands in a section of the level.
void lookFromBehind(int seat, const Body& body, SeatScene& scene, FLOAT32 heading, FLOAT32 roll, FLOAT32 rise) {
    const World& world = CurWorld();
    const auto eyeAt = [&](FLOAT32 t) {
        return QRCVEC{body.BodyPos.x + t * std::sin(heading), body.BodyPos.y - t * std::cos(heading), 0};
    };
    FLOAT32 t = kBehind;
    for (QRCVEC eye = eyeAt(t); world.sectionAt(gridOf(eye.x), gridOf(eye.y)) == kNoSection && t > kNearest;
         eye = eyeAt(t))
        t -= kComeIn;
    if (t > kFarCloseUp) t -= kFarCloseUpCut;
    if (t <= kNearest) return DebugPrint("COULD NOT DO CLOSE_UP VIEW\n");
    const QRCVEC eye = eyeAt(t);
    const FLOAT32 s = std::fmod(Now - scene.CameraModeTime, 10.0f);
    scene.TargetFov = kWidestCameraFov - 7 * std::min(s, 7.0f);
    const FLOAT32 toBody = bearingTo(eye.x, eye.y, body.BodyPos.x, body.BodyPos.y);
    if (const int camera = currentCamera(scene); camera >= 0) {
        games::MAT_from_angle(ModelAt(camera).model.mat.m, toBody);
        CurGame->ModelDirty[camera] |= PIX_MODEL_ROTATION;
    }
    QRCMAT& m = scene.SeatView.mat;
    games::MAT_from_euler4(m.m, toBody, std::atan(kCloseUpRise / t), roll);
    const FLOAT32 head = body.HeadModel >= 0 ? ModelAt(body.HeadModel).model.mat.m[3][2] : body.BodyPos.z;
    m.m[3][0] = eye.x;
    m.m[3][1] = eye.y;
    m.m[3][2] = head + rise;
    ShowBodyParts(body, seat);
}

void teleport(GAMEDATA& game, int seat, int b) {
    FLOAT32 t = Now - hitTimeOf(game, b);
    if (CameraViewType == TeleportView && t > kLongestForcedFall) t = 1;
    if (!ViewDownTheShaft(seat, t) || b >= kSeats || game.HitTime[b] <= 0) return;
    game.HitTime[b] = 0;
    BodyHeadingFromView(b);
}

void placeCameraView(GAMEDATA& game, int seat, int b, const Body& body, SeatScene& scene) {
    const FLOAT32 tilt = game.Induction ? 0 : kCloseUpTilt;
    switch (scene.CameraMode) {
        case FixedCameraMode: return fixedCamera(seat, body, scene);
        case PlayersViewMode: return playersView(seat, body, scene);
        case CloseUpMode: {
            const FLOAT32 heading = body.Heading + (game.Attract ? kAttractSwing : 0);
            return lookFromBehind(seat, body, scene, heading, tilt, -kCloseUpBelowHead);
        }
        case TeleportMode: return teleport(game, seat, b);
        default: {
            const FLOAT32 circling = std::fmod(Now * kSpinRate, 2 * kPi);
            return lookFromBehind(seat, body, scene, circling, -tilt, kSpinAboveHead);
        }
    }
}

}  // namespace

int CameraView(int seat) {
    GAMEDATA& game = *CurGame;
    const int b = game.DebugEntity;
    if (seat < 0 || seat >= kSeats || b < 0 || b >= kBodies) {
        DebugPrint("\nBad Player number  (CameraView) \n");
        return 0;
    }
    SeatScene& scene = SeatOf(seat);
    const Body& body = BodyAt(b);
    ChooseCamera(seat);
    countAction(game, b, body, scene);
    chooseMode(game, b, body, scene);
    placeCameraView(game, seat, b, body, scene);
    if (game.Induction) scene.TargetFov = kStartFov;
    scene.SeatView.update = PIX_VIEW_MATRIX;
    PIX_SetView(SeatViewMask(game, seat), &scene.SeatView);
    const int moved = MoveViewCell(seat);
    scene.TargetFov = std::min(scene.TargetFov, kWidestCameraFov);
    EaseFieldOfView(seat, CameraMachine ? 1 : UINT32(UnitOfView(game, seat) + 1));
    return moved;
}

}  // namespace plh
