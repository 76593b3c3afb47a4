#include "games/VK7/scene/view.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/scene/aim.h"
#include "games/VK7/scene/views/modes.h"
#include "pc/console.h"

namespace vk7 {
namespace {

PerRow<float> prevEyeZ{};

const ModeSteps* stepsOf(ViewMode mode) {
    for (const auto family : {playerViews(), pregameViews(), guideViews(), attractViews()}) {
        for (const ModeSteps& steps : family) {
            if (steps.mode == mode) return &steps;
        }
    }
    return nullptr;
}

void refuse(ViewMode mode, int row) {
    pc::print("View mode %d not available\n", mode);
    VIEW_set_mode(ViewMode::Head, row);
}

// The drawing order depends on the eye's zone, and on which side of the outer floors it is.
void trackEye(int row) {
    const QRCVEC eye = views[row].eye();
    if (crossed(kOuterFloor, prevEyeZ[row], eye.z)) viewDirty[row] = true;
    prevEyeZ[row] = eye.z;

    const int zone = ownFigureHidden[row] ? playerZone[row] : MOVE_floor_height(eye);
    if (zone == Zone::None || zone == viewZone[row]) return;
    viewZone[row] = zone;
    viewDirty[row] = playerDirty[row] = bulletDirty[row] = true;
}

}  // namespace

void VIEW_set_mode(ViewMode mode, int row) {
    const ModeSteps* steps = stepsOf(mode);
    if (!steps || !steps->enter) return refuse(mode, row);

    views[row].mode = mode;
    steps->enter(Camera(row));
    if (row == kSpareView) return;
    if (mode != ViewMode::Hold) ownFigureHidden[row] = mode == ViewMode::Head;
    viewDirty[row] = true;
}

void VIEW_update(int row) {
    const ModeSteps* steps = stepsOf(views[row].mode);
    if (steps && steps->update) {
        steps->update(Camera(row));
    } else {
        refuse(views[row].mode, row);
    }
    if (row != kSpareView) trackEye(row);
}

void VIEW_apply(int row) {
    views[row].view.update = PIX_VIEW_MATRIX;
    PIX_SetView(windowView[row == kSpareView ? 0 : seatOfRow(row)], &views[row].view);
}

bool VIEW_is_high_above(int slot) {
    const ViewMode mode = views[firstRowOf(slot)].mode;
    return demoRunning[slot] && (mode == ViewMode::OrbitOut || mode == ViewMode::OrbitIn);
}

void VIEW_look_at(QRCVEC direction, QRCVEC up, QRCMAT& matrix) { setRotation(matrix, aimedAlong(direction, up)); }

void VIEW_look_from(int row) { setRotation(views[row].view.mat, aimedAlong(views[row].target - views[row].eye())); }

}  // namespace vk7
