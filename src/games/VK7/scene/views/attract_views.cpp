// The views of attract: the fixed one of the titles, and two orbits high over the demo that take turns.
#include "games/VK7/core/angles.h"
#include "games/VK7/scene/views/modes.h"

namespace vk7 {
namespace {

constexpr float kHighestOrbit = 65000, kWidestOrbit = 70000;
constexpr float kClosestOrbit = 12000;  // in height and in range
constexpr float kOverRoofs = 14500;

void enterFixedView(Camera camera) {
    constexpr QRCVEC kAhead{0, 1000, 0};
    camera.place({}, kAhead);
}

void enterOrbitOut(Camera camera) {
    constexpr float kSecondSeatCloser = 40000;
    constexpr float kFirstSweep = -1.25f * kPi;
    const float closer = camera.row % 2 == 1 ? kSecondSeatCloser : 0;
    camera.view.subMode = 0;
    camera.view.range = kWidestOrbit - closer;
    camera.view.height = kHighestOrbit - closer;
    camera.view.angle = -kPi;
    camera.view.sweepAngle = kFirstSweep;
    demoStartPoint[curGame] = 0;
}

// Goes on round the slot's first player, to the given height. True when that completes a sweep.
bool orbit(Camera camera, float turnRate, float height) {
    VIEWREC& view = camera.view;
    if (crossed(kOverRoofs, view.height, height)) viewDirty[camera.row] = true;
    view.height = height;
    view.angle = ANGLE_wrap(view.angle + turnRate * frameTime);
    view.sweepAngle += turnRate * frameTime;

    const PLAYERREC& player = players[firstRowOf(curGame)];
    const QRCVEC target = player.state == PlayerState::Fallen ? view.target : player.pos;
    camera.place(QRCVEC{target.x, target.y, 0} + camera.onOrbit(height), target);

    if (view.sweepAngle <= kTwoPi) return false;
    view.sweepAngle = 0;
    return true;
}

void orbitOut(Camera camera) {
    constexpr float kTurnRate = kPi / 4, kSpeed = 10000;
    const auto further = [](float value, float limit) { return value < limit ? value + kSpeed * frameTime : value; };
    camera.view.range = further(camera.view.range, kWidestOrbit);
    if (orbit(camera, kTurnRate, further(camera.view.height, kHighestOrbit))) camera.switchTo(ViewMode::OrbitIn);
}

// The way out starts from where this ends, so it is not entered afresh.
void orbitIn(Camera camera) {
    constexpr float kTurnRate = kPi / 8, kSpeed = 20000;
    const auto closer = [](float value) { return value > kClosestOrbit ? value - kSpeed * frameTime : value; };
    camera.view.range = closer(camera.view.range);
    if (orbit(camera, kTurnRate, closer(camera.view.height))) camera.view.mode = ViewMode::OrbitOut;
}

constexpr ModeSteps kModes[] = {
    {ViewMode::Fixed, enterFixedView, keepLooking},
    {ViewMode::OrbitOut, enterOrbitOut, orbitOut},
    {ViewMode::OrbitIn, clearSubMode, orbitIn},
    {ViewMode::DemoPath, nullptr, VIEW2_update},
};

}  // namespace

std::span<const ModeSteps> attractViews() { return kModes; }

}  // namespace vk7
