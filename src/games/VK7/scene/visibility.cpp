#include "games/VK7/scene/visibility.h"

#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/scene/figure.h"

namespace vk7 {
namespace {

void show(PARTOBJ& object, int window) {
    if (object.viewState[window] == ViewState::KeptOut) return object.removeFrom(windowView[window]);
    object.viewState[window] = ViewState::Shown;
    object.addTo(windowView[window]);
}

bool isKeptOut(const PLAYERREC& figure, int window) { return figure.part[0].viewState[window] == ViewState::KeptOut; }

// A door that is down hides the figures behind it, from either side.
bool isBehindDoor(int zone, int viewerZone) { return zone != viewerZone && (isShutOff(zone) || isShutOff(viewerZone)); }

// The spectator has one camera, whichever player it follows.
const VIEWREC& viewOf(int viewer) { return views[edition.spectator ? 0 : viewer]; }

QRCVEC sightLine(const VIEWREC& view, const PLAYERREC& figure) { return figure.part[0].position() - view.eye(); }

void applyViewCone(PLAYERREC& figure, float cosine, int window) {
    const bool inCone = cosine > viewConeCos[window];
    for (PARTOBJ& part : figure.parts()) part.viewState[window] = inCone ? ViewState::Shown : ViewState::OutOfCone;
    (inCone ? FIGURE_add_to_views : FIGURE_remove_from_views)(figure, windowView[window]);
}

void showNearFigure(int viewer, int row, int window) {
    FIGURE_add_to_views(players[row], windowView[window]);
    if (row != viewer || !ownFigureHidden[viewer] || edition.spectator) return;
    for (const int part : {Part::GunUpperArm, Part::GunForearm}) players[row].part[part].removeFrom(windowView[window]);
}

void VIS_test_figure(int viewer, int row, Cull mode, int window) {
    PLAYERREC& watcher = players[viewer];
    PLAYERREC& figure = players[row];
    if (isKeptOut(figure, window) && (mode == Cull::Apply || watcher.state == PlayerState::Dying)) {
        return FIGURE_remove_from_views(figure, windowView[window]);
    }

    const QRCVEC line = sightLine(viewOf(viewer), figure);
    watcher.dist[row] = length(line);
    if (mode == Cull::Hide) {
        FIGURE_remove_from_views(figure, windowView[window]);
    } else if (watcher.dist[row] < figure.nearRadius) {
        if (mode == Cull::Apply) showNearFigure(viewer, row, window);
    } else {
        watcher.viewCos[row] = dot(normalised(line), viewOf(viewer).forward());
        if (mode == Cull::Apply) applyViewCone(figure, watcher.viewCos[row], window);
    }
}

// Of an outer zone that is shut, the others see only the door. From inside it, the centre and the ramps are hidden.
bool canBeSeen(const ARENAOBJ& object, int zone, int viewerZone) {
    if (!isOuterZone(zone)) return !isShutOff(viewerZone);
    return zone == viewerZone || !isShutOff(zone) || object.kind == ObjectKind::Lift;
}

void showZone(int zone, int viewerZone, int window) {
    for (ARENAOBJ& object : objectsOf(curGame, zone)) {
        if (canBeSeen(object, zone, viewerZone)) {
            show(object, window);
        } else {
            object.removeFrom(windowView[window]);
        }
    }
}

}  // namespace

void VIS_update_view(int viewer, Cull mode, int window) {
    for (const int row : rowsOf(curGame)) {
        const bool hidden = mode != Cull::Measure && isBehindDoor(playerZone[row], playerZone[viewer]);
        VIS_test_figure(viewer, row, hidden ? Cull::Hide : mode, window);
    }
}

void VIS_update_creature(int window) {
    PLAYERREC& wyvorn = wyvorns[curGame];
    if (isKeptOut(wyvorn, window)) return FIGURE_remove_from_views(wyvorn, viewsOf(window));

    const VIEWREC& view = viewOf(rowOfSeat(window));
    const QRCVEC line = sightLine(view, wyvorn);
    wyvorn.dist[window] = length(line);
    if (wyvorn.dist[window] < wyvorn.nearRadius) return FIGURE_add_to_views(wyvorn, windowView[window]);

    wyvorn.viewCos[window] = dot(normalised(line), view.forward());
    applyViewCone(wyvorn, wyvorn.viewCos[window], window);
}

void VIS_update_views() {
    const int first = firstRowOf(curGame);
    if (demoRunning[curGame]) {
        for (int window = 0; window < kSeats; ++window) VIS_set_zone_objects(first, window);
    } else if (isSharedGame() || isFourPlayerGame()) {
        for (int window = 0; window < kSeats; ++window) VIS_set_zone_objects(window, window);
    } else {
        VIS_set_zone_objects(first, curGame);
    }
}

void VIS_set_zone_objects(int viewer, int window) {
    const int slot = isSharedGame() || viewer < firstRowOf(1) ? 0 : 1;
    for (const int row : rowsOf(slot)) show(bullets[row], window);
    for (int zone = 0; zone < platformCount[curGame]; ++zone) showZone(zone, playerZone[viewer], window);
}

}  // namespace vk7
