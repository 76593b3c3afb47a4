// The views from a player's head, of it, and on the way into it.
#include "games/VK7/core/angles.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/scene/views/modes.h"

namespace vk7 {
namespace {

constexpr float kCloseRange = 4000;
constexpr float kWideRange = 5000;
constexpr float kSkyHeight = 20000;
constexpr float kHeightOverHead = 1000;

constexpr float kDiveSpeed = 20000;
constexpr float kDiveEnd = 1000;  // from the face

void enterHeadView(Camera camera) {
    camera.view.subMode = 0;
    camera.view.range = kCloseRange;
}

void seeThroughEyes(Camera camera) {
    constexpr QRCVEC kGaze{0, 1000, 0};
    const PARTOBJ& head = headOf(camera.player());
    camera.place(head.toWorld(kEyeOffset), head.toWorld(kEyeOffset + kGaze));
}

void lineUpWithHead(Camera camera) {
    constexpr float kRise = 100;
    camera.place(headOf(camera.player()).toWorld({0, -camera.view.range, kRise}), camera.head());
}

void diveIntoHead(Camera camera) {
    const QRCVEC face = faceOf(camera.player());
    if (!camera.flyTowards(face, kDiveSpeed, kDiveEnd)) camera.switchTo(ViewMode::Head);
    camera.lookAt(face);
}

// However the players have turned during the intro, they land looking the way that their figures face.
void joinPlay(Camera camera) {
    for (const int seat : seatsOf(curGame)) PLAYER_set_heading(rowOfSeat(seat));
    diveIntoHead(camera);
}

void stayAtHead(Camera camera) { camera.place(camera.head(), camera.head()); }

void stayAboveSpot(Camera camera) { camera.place(camera.player().pos + kUp * kHeightOverHead, camera.view.target); }

void watchHead(Camera camera) { camera.lookAt(camera.head()); }

void enterChase(Camera camera) { camera.view.range = kCloseRange; }

void chase(Camera camera) {
    constexpr float kBehind = 1000, kAbove = 4000;
    const PLAYERREC& player = camera.player();
    camera.place(player.pos - facing(player.heading) * kBehind + kUp * kAbove, camera.head());
}

// A spiral winds clockwise from +y, in and down towards a face.
constexpr float kSpiralTurnRate = 0.1f * kPi;
constexpr float kSpiralSinkRate = 2000;
constexpr float kTightestSpiral = 3000;

QRCVEC onSpiral(const VIEWREC& view, QRCVEC axis, float height) {
    return {axis.x + std::sin(view.angle) * view.range, axis.y + std::cos(view.angle) * view.range, height};
}

QRCVEC windDown(VIEWREC& view, QRCVEC axis, float closingRate, const PLAYERREC& player) {
    view.angle += kSpiralTurnRate * frameTime;
    view.range = std::max(view.range - closingRate * frameTime, kTightestSpiral);
    return onSpiral(view, axis, std::max(view.eye().z - kSpiralSinkRate * frameTime, faceOf(player).z));
}

void spiralAbout(Camera camera, const PLAYERREC& player) {
    constexpr float kClosingRate = 200;
    camera.place(windDown(camera.view, player.pos, kClosingRate, player), faceOf(player));
}

void enterSpiral(Camera camera) {
    camera.view.range = kWideRange;
    camera.view.angle = 0;
    camera.place(onSpiral(camera.view, {}, kSkyHeight), faceOf(camera.player()));
}

void spiral(Camera camera) { spiralAbout(camera, camera.player()); }

void startDemoSpiral(Camera camera, float range, float angle) {
    constexpr float kFirstHeight = 10000;
    camera.view.mode = ViewMode::DemoSpiral;
    camera.view.range = range;
    camera.view.angle = angle;
    camera.place(onSpiral(camera.view, players[0].pos, kFirstHeight), faceOf(players[0]));
}

void enterDemoSpiral(Camera camera) { startDemoSpiral(camera, kWideRange, 0); }
void enterCloseDemoSpiral(Camera camera) { startDemoSpiral(camera, kCloseRange, -kPi / 2); }
void demoSpiral(Camera camera) { spiralAbout(camera, players[0]); }

constexpr QRCVEC kCentrepiece{0, 0, 2500};

void enterIntro(Camera camera) {
    constexpr float kFirstRange = 13000, kFirstHeight = 11000;
    camera.view.range = kFirstRange;
    camera.view.height = kHeightOverHead;
    camera.place(onSpiral(camera.view, kCentrepiece, kFirstHeight), kCentrepiece);
}

void circleArena(Camera camera) {
    constexpr float kClosingRate = 150;
    camera.place(windDown(camera.view, kCentrepiece, kClosingRate, camera.player()), kCentrepiece);
}

constexpr ModeSteps kModes[] = {
    {ViewMode::Head, enterHeadView, seeThroughEyes},
    {ViewMode::FacingHead, enterFromHighAbove, lineUpWithHead},
    {ViewMode::FlyToHead, enterFromHighAbove, diveIntoHead},
    {ViewMode::JoinPlay, leaveAsItIs, joinPlay},
    {ViewMode::WatchFromHead, stayAtHead, watchHead},
    {ViewMode::WatchFromSpot, stayAboveSpot, watchHead},
    {ViewMode::Chase, enterChase, chase},
    {ViewMode::Spiral, enterSpiral, spiral},
    {ViewMode::DemoSpiral, enterDemoSpiral, demoSpiral},
    {ViewMode::DemoSpiralClose, enterCloseDemoSpiral, nullptr},
    {ViewMode::Intro, enterIntro, circleArena},
};

}  // namespace

void enterFromHighAbove(Camera camera) {
    camera.view.range = kWideRange;
    camera.view.height = kHeightOverHead;
    camera.place(kUp * kSkyHeight, faceOf(camera.player()));
}

std::span<const ModeSteps> playerViews() { return kModes; }

}  // namespace vk7
