// The paths from which the demo's players are watched.
#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/scene/views/modes.h"

namespace vk7 {
namespace {

constexpr int kPathKinds = 5;  // not all of them are in use

struct Path {
    DemoPath demoKind = DemoPath::CircleLookPoint;
    int demoPlayer = 0;
    int demoLook = 0;
    float demoRadius = 0;
    float demoAngle = 0;

    const PLAYERREC& player() const { return players[demoPlayer]; }
    const LookPoint& look() const { return lookPoint(demoLook); }
    QRCVEC root() const { return player().part[Part::Root].position(); }
    float floorHeight() const { return zoneBoxes[curGame][playerZone[demoPlayer]][0].centre.z; }
    QRCVEC behindPlayer() const { return player().pos - facing(demoAngle) * demoRadius; }
};

PerRow<Path> paths;

QRCVEC atHeight(QRCVEC point, float z) { return {point.x, point.y, z}; }

void startCirclingLookPoint(Camera camera, Path& path) {
    const auto [target, eye] = path.look();
    path.demoRadius = length(target - eye);
    path.demoAngle = headingOf(target - eye) + kPi;
    camera.place(eye, target);
}

// Whatever it circles, the view is turned to the player.
void circleLookPoint(Camera camera, Path& path) {
    constexpr float kTurnRate = 0.08f * kPi;
    constexpr float kAimHeight = 2000;
    const auto [centre, firstEye] = path.look();
    path.demoAngle = ANGLE_wrap(path.demoAngle + kTurnRate * frameTime);
    camera.place(atHeight(centre + facing(path.demoAngle) * path.demoRadius, firstEye.z),
                 atHeight(path.root(), path.floorHeight() + kAimHeight));
}

void startCirclingPlayer(Camera camera, Path& path) {
    constexpr float kRadius = 2000, kEyeHeight = 500;
    path.demoRadius = kRadius;
    path.demoAngle = path.player().heading;
    camera.place(path.behindPlayer() + kUp * kEyeHeight, path.player().pos);
}

void circlePlayer(Camera camera, Path& path) {
    constexpr float kTurnRate = 0.15f * kPi;
    constexpr float kEyeHeight = 1000, kAimHeight = 900;
    path.demoAngle += kTurnRate * frameTime;
    camera.place(path.behindPlayer() + kUp * kEyeHeight, path.player().pos + kUp * kAimHeight);
}

void startWatching(Camera camera, const Path& path) {
    camera.place(path.look().eye, atHeight(headOf(path.player()).position(), path.floorHeight()));
}

}  // namespace

void VIEW2_init(int row, DemoPath kind, int look, int player) {
    if (hooks.startDemoView) return hooks.startDemoView(row, numberOf(kind), look, player);

    const Camera camera(row);
    Path& path = paths[camera.row];
    path = {.demoKind = DemoPath(numberOf(kind) % kPathKinds), .demoPlayer = player % kRows, .demoLook = look};
    switch (path.demoKind) {
        case DemoPath::CircleLookPoint: startCirclingLookPoint(camera, path); break;
        case DemoPath::CirclePlayer: startCirclingPlayer(camera, path); break;
        case DemoPath::FromLookPoint: startWatching(camera, path); break;
    }
    camera.view.mode = ViewMode::DemoPath;
    ownFigureHidden[camera.row] = false;
    viewDirty[camera.row] = true;
}

void VIEW2_update(Camera camera) {
    Path& path = paths[camera.row];
    switch (path.demoKind) {
        case DemoPath::CircleLookPoint: return circleLookPoint(camera, path);
        case DemoPath::CirclePlayer: return circlePlayer(camera, path);
        case DemoPath::FromLookPoint: return camera.place(path.look().eye, path.root());
    }
}

}  // namespace vk7
