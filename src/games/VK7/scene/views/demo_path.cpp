// The paths from which the demo's players are watched.
#include "games/VK7/core/arena.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/scene/views/modes.h"
#include "games/VK7/scene/views/orbits.h"

namespace vk7 {
namespace {

constexpr int kPathKinds = 5;  // not all of them are in use

struct Path {
    DemoPath demoKind = DemoPath::CircleLookPoint;
    int demoPlayer = 0;
    int demoLook = 0;
    Orbit orbit;

    const PLAYERREC& player() const { return players[demoPlayer]; }
    const LookPoint& look() const { return lookPoint(demoLook); }
    QRCVEC root() const { return player().part[Part::Root].position(); }
    float floorHeight() const { return zoneBoxes[curGame][playerZone[demoPlayer]][0].centre.z; }
};

PerRow<Path> paths;

void show(Camera camera, const ViewShot& shot) { camera.place(shot.eye, shot.target); }

void startWatching(Camera camera, const Path& path) {
    const QRCVEC head = headOf(path.player()).position();
    camera.place(path.look().eye, {head.x, head.y, path.floorHeight()});
}

}  // namespace

void VIEW2_init(int row, DemoPath kind, int look, int player) {
    if (hooks.startDemoView) return hooks.startDemoView(row, games::numberOf(kind), look, player);

    const Camera camera(row);
    Path& path = paths[camera.row];
    path = {.demoKind = DemoPath(games::numberOf(kind) % kPathKinds), .demoPlayer = player % kRows, .demoLook = look};
    switch (path.demoKind) {
        case DemoPath::CircleLookPoint: show(camera, startLookPointOrbit(path.orbit, path.look())); break;
        case DemoPath::CirclePlayer: show(camera, startPlayerOrbit(path.orbit, path.player())); break;
        case DemoPath::FromLookPoint: startWatching(camera, path); break;
    }
    camera.view.mode = ViewMode::DemoPath;
    ownFigureHidden[camera.row] = false;
    viewDirty[camera.row] = true;
}

void VIEW2_update(Camera camera) {
    Path& path = paths[camera.row];
    switch (path.demoKind) {
        case DemoPath::CircleLookPoint:
            return show(camera, orbitLookPoint(path.orbit, path.look(), path.root(), path.floorHeight()));
        case DemoPath::CirclePlayer: return show(camera, orbitPlayer(path.orbit, path.player()));
        case DemoPath::FromLookPoint: return camera.place(path.look().eye, path.root());
    }
}

}  // namespace vk7
