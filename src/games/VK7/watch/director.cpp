#include "games/VK7/watch/director.h"

#include "games/VK7/core/timing.h"
#include "games/VK7/watch/camera.h"
#include "games/VK7/watch/watched.h"

namespace vk7 {
namespace {

// The camera table has four look points for the centre, four for each outer platform, and then two for each ramp.
constexpr int kLooksPerPlatform = 4;
constexpr int kFirstRampLook = kLooksPerPlatform * (1 + kSides);

constexpr float kCentreCloseUpRadius = 12000, kOuterCloseUpRadius = 10000;
constexpr float kRecheckInterval = 1;  // seconds

bool closeUp = false;
float recheckTimer = 0;

QRCVEC offsetInZone(int zone) { return players[watchedPlayer].pos - zoneBoxes[0][zone][0].centre; }

bool isNearMiddle(int zone) {
    return groundLength(offsetInZone(zone)) <= (zone == Zone::Centre ? kCentreCloseUpRadius : kOuterCloseUpRadius);
}

// Anticlockwise from the north-east.
int quadrantOf(QRCVEC offset) {
    if (offset.y >= 0) return offset.x >= 0 ? 0 : 1;
    return offset.x < 0 ? 2 : 3;
}

// Anticlockwise from the north.
int sectorOf(QRCVEC offset) {
    if (offset.y > std::fabs(offset.x)) return 0;
    if (offset.y < 0 && -offset.y >= std::fabs(offset.x)) return 2;
    return offset.x < 0 ? 1 : 3;
}

void track(int look) { VIEW2_init(kCameraView, CameraKind::Tracking, look, watchedPlayer); }

void trackOnRamp(int zone) { track(kFirstRampLook + 2 * sideOf(zone) + (cameraZone == Zone::Centre ? 0 : 1)); }

void trackOnPlatform(int zone, int corner) {
    closeUp = false;
    track(kLooksPerPlatform * (zone == Zone::Centre ? 0 : 1 + sideOf(zone)) + corner);
}

void goCloseUp() {
    closeUp = true;
    VIEW2_init(kCameraView, CameraKind::CloseUp, 0, watchedPlayer);
}

}  // namespace

void WATCH_camera_choose() {
    const int zone = playerZone[watchedPlayer];
    if (isRampZone(zone)) {
        trackOnRamp(zone);
    } else if (isNearMiddle(zone)) {
        goCloseUp();
    } else {
        trackOnPlatform(zone, quadrantOf(offsetInZone(zone)));
    }
    cameraZone = zone;
}

void WATCH_camera_hold() {
    recheckTimer += frameTime;
    closeUpHold.advance();
    if (players[watchedPlayer].state == PlayerState::Fallen || recheckTimer < kRecheckInterval) return;
    recheckTimer = 0;

    const int zone = playerZone[watchedPlayer];
    if (isRampZone(zone)) {
        if (cameraZone != zone) trackOnRamp(zone);
    } else if (isNearMiddle(zone)) {
        if (!closeUp) goCloseUp();
    } else if (closeUp) {
        trackOnPlatform(zone, sectorOf(offsetInZone(zone)));
    }
    cameraZone = zone;
}

}  // namespace vk7
