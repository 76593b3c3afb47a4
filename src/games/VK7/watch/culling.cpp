#include "games/VK7/watch/culling.h"

#include "games/VK7/watch/watched.h"

namespace vk7 {
namespace {

bool inSight(const ARENAOBJ& object, int window) {
    const VIEWREC& camera = views[kCameraView];
    const QRCVEC offset = object.position() - camera.eye();
    const float coneCos = static_cast<float>(viewConeCos[window]);
    return length(offset) < object.typeValue || dot(normalised(offset), camera.forward()) > coneCos;
}

bool isHiddenFrom(int viewersZone, int zone, const ARENAOBJ& object) {
    if (zone == viewersZone) return false;
    if (isOuterZone(zone)) return isShutOff(zone) && object.kind != ObjectKind::Lift;
    return isShutOff(viewersZone);
}

}  // namespace

void WATCH_cull_object(ARENAOBJ& object, Cull operation, int window) {
    if (operation == Cull::Measure) return;
    ViewState& state = object.viewState[window];
    if (operation == Cull::Hide || state == ViewState::KeptOut) return object.removeFrom(windowView[window]);

    state = inSight(object, window) ? ViewState::Shown : ViewState::OutOfCone;
    if (state == ViewState::Shown) {
        object.addTo(windowView[window]);
    } else {
        object.removeFrom(windowView[window]);
    }
}

void WATCH_cull_objects(int player, Cull operation, int window) {
    for (const int row : rowsOf(curGame)) WATCH_cull_object(bullets[row], operation, window);
    for (int zone = 0; zone < kZoneCount; ++zone) {
        for (ARENAOBJ& object : objectsOf(curGame, zone)) {
            WATCH_cull_object(object, isHiddenFrom(playerZone[player], zone, object) ? Cull::Hide : operation, window);
        }
    }
}

}  // namespace vk7
