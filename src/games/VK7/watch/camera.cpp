#include "games/VK7/watch/camera.h"

#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/scene/views/orbits.h"
#include "games/VK7/watch/zone_camera.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

// In radians a second.
constexpr float kCircleRate = 0.4f * kPi;
constexpr float kCloseUpBobRate = 0.5f * kPi;
constexpr float kShoulderBobRate = 0.3f * kPi;

constexpr float kCircleRadius = 10000;

constexpr float kShotSideAngle = 0.9f * kPi;
constexpr float kShotSetBack = 1000, kShotHeight = 700;

constexpr float kCloseRange = 3000, kBobHeight = 250, kEyeLevel = 200;
constexpr float kFirstSwing = 0.75f, kLeastSwing = 0.15f, kMostSwing = 0.85f, kSwingRate = 0.4f;
constexpr float kShoulderSwing = 0.25f;

constexpr float kShortestHold = 1.5f;  // seconds
constexpr int kExtraHoldTenths = 20;

void show(int view, const ViewShot& shot) {
    views[view].setEye(shot.eye);
    views[view].target = shot.target;
    VIEW_look_from(view);
}

QRCVEC rootOf(const SpectatorCamera& camera) { return players[camera.player].part[Part::Root].position(); }
QRCVEC headOf(const SpectatorCamera& camera) { return players[camera.player].part[Part::Head].position(); }

float floorUnder(const SpectatorCamera& camera) { return zoneBoxes[0][playerZone[camera.player]][0].centre.z; }

ViewShot alongShot(const SpectatorCamera& camera) {
    const QRCVEC direction = bullets[camera.player].velocity;
    const QRCVEC eye =
        rootOf(camera) + facing(headingOf(direction) + kShotSideAngle) * kShotSetBack + kUp * kShotHeight;
    return {eye, eye + direction};
}

ViewShot tracking(const SpectatorCamera& camera) { return {lookPoint(camera.look).eye, headOf(camera)}; }

ViewShot nearHead(const SpectatorCamera& camera, float swing) {
    const QRCVEC head = headOf(camera);
    const QRCVEC side = facing(players[camera.player].heading + swing * kPi);
    return {head + side * kCloseRange + kUp * (std::sin(camera.bobPhase) * kBobHeight), head + kUp * kEyeLevel};
}

ViewShot startCloseUp(SpectatorCamera& camera, float swing) {
    camera.swing = kFirstSwing;
    camera.swingDirection = -1;
    closeUpHold.restart();
    return nearHead(camera, swing);
}

void bob(SpectatorCamera& camera, float rate) { camera.bobPhase = ANGLE_wrap(camera.bobPhase + frameTime * rate); }

ViewShot closeUp(SpectatorCamera& camera) {
    bob(camera, kCloseUpBobRate);
    if (closeUpHold.expired) camera.swing += camera.swingDirection * kSwingRate * frameTime;
    if (camera.swing < kLeastSwing || camera.swing > kMostSwing) {
        camera.swing = std::clamp(camera.swing, kLeastSwing, kMostSwing);
        camera.swingDirection = -camera.swingDirection;
        closeUpHold.restart();
    }
    return nearHead(camera, camera.swing);
}

ViewShot overShoulder(SpectatorCamera& camera) {
    bob(camera, kShoulderBobRate);
    return nearHead(camera, kShoulderSwing);
}

ViewShot circleLookPoint(SpectatorCamera& camera) {
    const ViewShot shot{lookPoint(camera.look).eye + facing(-camera.orbit.angle) * kCircleRadius, rootOf(camera)};
    camera.orbit.angle += frameTime * kCircleRate;
    return shot;
}

// A fallen player waits far away from the arena.
bool isFrozen(const SpectatorCamera& camera) {
    using enum CameraKind;
    const bool follows =
        camera.kind == Tracking || camera.kind == CloseUp || camera.kind == OverShoulder || camera.kind == OverZone;
    return follows && players[camera.player].state == PlayerState::Fallen;
}

void move(int view, SpectatorCamera& camera) {
    switch (camera.kind) {
        case CameraKind::OrbitLookPoint:
            return show(view, orbitLookPoint(camera.orbit, lookPoint(camera.look), rootOf(camera), floorUnder(camera)));
        case CameraKind::OrbitPlayer: return show(view, orbitPlayer(camera.orbit, players[camera.player]));
        case CameraKind::AlongShot:
        case CameraKind::Fixed: return;
        case CameraKind::Tracking: return show(view, tracking(camera));
        case CameraKind::CloseUp: return show(view, closeUp(camera));
        case CameraKind::OverShoulder: return show(view, overShoulder(camera));
        case CameraKind::CircleLookPoint: return show(view, circleLookPoint(camera));
        case CameraKind::OverZone: return show(view, {moveZoneCamera(camera, rootOf(camera)), rootOf(camera)});
    }
}

}  // namespace

void CloseUpHold::restart() {
    *this = {.limit = kShortestHold + static_cast<float>(games::randomBelow(kExtraHoldTenths)) / 10};
}

void CloseUpHold::advance() {
    elapsed += frameTime;
    if (elapsed > limit) expired = true;
}

void VIEW2_init(int view, CameraKind kind, int look, int player) {
    SpectatorCamera& camera = cameras[view];
    camera.kind = kind;
    camera.look = look;
    camera.player = player % kRows;
    views[view].mode = ViewMode::Camera;
    ownFigureHidden[view] = false;

    switch (kind) {
        case CameraKind::OrbitLookPoint: return show(view, startLookPointOrbit(camera.orbit, lookPoint(look)));
        case CameraKind::OrbitPlayer: return show(view, startPlayerOrbit(camera.orbit, players[camera.player]));
        case CameraKind::AlongShot: return show(view, alongShot(camera));
        case CameraKind::Fixed: return show(view, {lookPoint(look).eye, lookPoint(look).target});
        case CameraKind::Tracking: return show(view, tracking(camera));
        case CameraKind::CloseUp: return show(view, startCloseUp(camera, kFirstSwing));
        case CameraKind::OverShoulder: return show(view, startCloseUp(camera, 0));
        case CameraKind::CircleLookPoint: camera.orbit.angle = 0; return;
        case CameraKind::OverZone: return placeZoneCamera(camera, look, players[camera.player].team);
    }
}

void WATCH_camera_for_demo(int view, int kind, int look, int player) {
    VIEW2_init(view, static_cast<CameraKind>(kind % kCameraKinds), look, player);
}

void WATCH_camera_update(int view) {
    if (!isFrozen(cameras[view])) move(view, cameras[view]);
    if (const int zone = MOVE_floor_height(views[view].eye()); zone != Zone::None) viewZone[view] = zone;
}

}  // namespace vk7
