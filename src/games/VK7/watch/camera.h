// The spectator's cameras: nine ways of following a player, which drive a view in ViewMode::Camera.
#pragma once

#include "games/VK7/core/views.h"
#include "games/VK7/scene/views/orbits.h"

namespace vk7 {

enum class CameraKind {
    OrbitLookPoint,
    OrbitPlayer,
    AlongShot,  // this and the next stand still
    Fixed,
    Tracking,  // from a look point
    CloseUp,   // swings from behind the player to his front and back, and rests at each end
    OverShoulder,
    CircleLookPoint,
    OverZone,  // its look argument is a zone
};
inline constexpr int kCameraKinds = 9;

enum class ZoneMotion { Still, Circling, Trailing };

struct SpectatorCamera {
    CameraKind kind = CameraKind::Fixed;
    int player = 0;
    int look = 0;  // an index of lookPoints

    Orbit orbit;      // also of the circle and the zone camera
    float swing = 0;  // in half turns from the player's heading
    float swingDirection = -1;
    float bobPhase = 0;

    ZoneMotion motion = ZoneMotion::Still;
    QRCVEC centre{};  // of that motion
};

// How long a close-up rests before it swings.
struct CloseUpHold {
    float elapsed = 0;
    float limit = 0;
    bool expired = false;

    void restart();  // with a new random limit
    void advance();
};

inline PerRow<SpectatorCamera> cameras{};  // by view
inline CloseUpHold closeUpHold;
inline int cameraZone = Zone::Centre;  // the watched player's zone at the last choice

void VIEW2_init(int view, CameraKind kind, int look, int player);
void WATCH_camera_update(int view);

// For hooks.startDemoView: the demo's paths have the numbers of the cameras that match them.
void WATCH_camera_for_demo(int view, int kind, int look, int player);

}  // namespace vk7
