// The views of a row's partner, who in the lesson is the guide.
#include "games/VK7/core/edition.h"
#include "games/VK7/scene/views/modes.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr float kPortraitHeight = 3000;
constexpr float kGlideSpeed = 4000;

const PLAYERREC& guideOf(Camera camera) { return players[camera.row ^ 1]; }

void enterFromCentre(Camera camera) { camera.view.height = kPortraitHeight; }

void watchFromCentre(Camera camera) {
    constexpr float kChestAboveRoot = 1000;
    camera.place(kUp * camera.head().z, guideOf(camera).pos + kUp * kChestAboveRoot);
}

void enterCloseUp(Camera camera) {
    constexpr float kRange = 1200;
    camera.view.range = kRange;
    camera.view.height = kPortraitHeight;
}

void closeUp(Camera camera) {
    constexpr float kRise = 400;
    const PARTOBJ& head = headOf(guideOf(camera));
    camera.place(head.toWorld({0, camera.view.range, kRise}), head.position());
}

void flyToOwnHead(Camera camera) {
    constexpr float kSpeed = 5000, kCloseEnough = 500;
    if (!camera.flyTowards(faceOf(camera.player()), kSpeed, kCloseEnough)) camera.switchTo(ViewMode::Head);
    camera.lookAt(faceOf(guideOf(camera)));
}

// The spectator has no guide, and uses this mode for its cameras.
void flyOrDirect(Camera camera) { hooks.updateCamera ? hooks.updateCamera(camera.row) : flyToOwnHead(camera); }

void enterGlide(Camera camera) {
    constexpr float kRange = 2000, kHeight = 1000;
    camera.view.range = kRange;
    camera.view.height = kHeight;
}

void glideSouth(Camera camera) {
    constexpr float kCloseEnough = 100;
    const QRCVEC goal{0, -camera.view.range, camera.head().z + camera.view.height};
    if (camera.flyTowards(goal, kGlideSpeed, kCloseEnough)) camera.lookAt(faceOf(guideOf(camera)));
}

void glideBackToHead(Camera camera) {
    constexpr float kCloseEnough = 400;
    if (camera.flyTowards(faceOf(camera.player()), kGlideSpeed, kCloseEnough)) {
        camera.lookAt(faceOf(guideOf(camera)));
    } else {
        pc::write("Init Head View!!\n");
        camera.switchTo(ViewMode::Head);
    }
}

constexpr ModeSteps kModes[] = {
    {ViewMode::GuideFromCentre, enterFromCentre, watchFromCentre}, {ViewMode::GuideCloseUp, enterCloseUp, closeUp},
    {ViewMode::GuideToHead, enterFromHighAbove, flyOrDirect},      {ViewMode::GuideFromSouth, enterGlide, glideSouth},
    {ViewMode::GuideBackToHead, enterGlide, glideBackToHead},
};

}  // namespace

std::span<const ModeSteps> guideViews() { return kModes; }

}  // namespace vk7
