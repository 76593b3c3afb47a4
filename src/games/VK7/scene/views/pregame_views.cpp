// The views of the ready count-down, the character choice and the difficulty choice.
#include "games/VK7/core/angles.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/views/modes.h"

namespace vk7 {
namespace {

void setChoiceTimers(int seat, float seconds) {
    for (const int each : seatsOf(seat)) choiceTimer[each] = seconds;
}

void enterReady(Camera camera) {
    constexpr float kCountdown = 31;
    PREGAME_overlay_show(seatOfRow(camera.row));
    setChoiceTimers(seatOfRow(camera.row), kCountdown);
}

constexpr QRCVEC kStageCentre{0, 0, 2250};
constexpr float kStageRange = 4000;

float heightOver(const SelectionFigure& candidate) {
    constexpr float kOverHead = 700;
    return headOf(candidate.figure).position().z + kOverHead;
}

void enterCharacterOrbit(Camera camera) {
    constexpr float kNoHurry = 100;
    setChoiceTimers(curGame, kNoHurry);
    camera.view.subMode = 0;
    camera.view.range = kStageRange;
    camera.view.angle = 0;
    PREGAME_show_press(curGame);
}

void orbitCharacters(Camera camera) {
    constexpr float kTurnRate = 0.3f * kPi;
    camera.view.angle = ANGLE_wrap(camera.view.angle + kTurnRate * frameTime);
    camera.place(camera.onOrbit(heightOver(selectionFigures[seatOfRow(camera.row)][Character::Sting])), kStageCentre);
}

constexpr float kPresentationSpeed = 5000;

PerRow<QRCVEC> bannerTarget{};

SelectionFigure& chosenBy(int row) {
    return followedPlayer[row] ? *followedPlayer[row] : selectionFigures[seatOfRow(row)][Character::Sting];
}

void enterPresentation(Camera camera) {
    const SelectionFigure& chosen = chosenBy(camera.row);
    camera.view.subMode = 1;
    camera.view.target = kStageCentre;
    camera.view.range = kStageRange;
    camera.view.height = heightOver(chosen);
    camera.view.sweepAngle = 0;
    bannerTarget[camera.row] = -chosen.figure.pos;
}

float slideTowards(float goal, float at) {
    constexpr float kSnap = 300;
    const float next = VALUE_step_towards(goal, at, kPresentationSpeed);
    return std::fabs(goal - next) < kSnap ? goal : next;
}

// The name crosses the stage and grows, to stand beside its owner.
void moveNameSign(ARENAOBJ& sign, QRCVEC goal) {
    constexpr float kFullWidth = 2000, kFullHeight = 1000;
    constexpr float kGrowthRate = 0.5f;  // of the full size
    const auto grown = [](float size, float full) { return std::min(size + full * kGrowthRate * frameTime, full); };

    const QRCVEC at = sign.position();
    sign.setPosition({slideTowards(goal.x, at.x), slideTowards(goal.y, at.y), at.z});
    sign.setSize(grown(sign.bitmap.dstdx, kFullWidth), grown(sign.bitmap.dstdy, kFullHeight));
    sign.send();
}

// Half a turn at least, and then on until the view is in front of the figure.
void sweepToFront(Camera camera, const PLAYERREC& figure) {
    constexpr float kTurnRate = kPi, kCloseEnough = 0.16f;
    VIEWREC& view = camera.view;
    const float front = ANGLE_wrap(figure.heading + kPi / 2);
    if (ANGLE_diff(view.angle, front) < kCloseEnough && view.sweepAngle > kPi) {
        view.angle = front;
        camera.switchTo(ViewMode::Hold);
    } else {
        view.angle = ANGLE_wrap(view.angle + kTurnRate * frameTime);
        view.sweepAngle += kTurnRate * frameTime;
    }
}

void presentCharacter(Camera camera) {
    constexpr float kLastHeight = 2000, kLastRange = 6000;
    auto& [figure, nameSign] = chosenBy(camera.row);
    if (figure.animTime == 0) figure.animSpeed = 0;  // it finishes its stride and stands still

    camera.view.height = VALUE_step_towards(kLastHeight, camera.view.height, kPresentationSpeed);
    camera.view.range = VALUE_step_towards(kLastRange, camera.view.range, kPresentationSpeed);
    sweepToFront(camera, figure);
    moveNameSign(nameSign, bannerTarget[camera.row]);
    camera.place(camera.onOrbit(camera.view.height), kStageCentre);
}

// The difficulty choice circles the origin anticlockwise from -y; its angles run from 0 to 2 pi.
constexpr float kSignRange = 12000;
constexpr float kSwingRate = kPi;

void placeOnSignCircle(Camera camera, float angle) {
    camera.view.angle = angle;
    camera.place(-facing(angle) * kSignRange + kUp * camera.view.eye().z, camera.view.target);
}

void enterOverlook(Camera camera) {
    constexpr QRCVEC kEye{0, -10000, 4500};
    camera.view.angle = 0;
    camera.place(kEye, {});
}

void enterSignOrbit(Camera camera) {
    constexpr QRCVEC kEye{0, -kSignRange, 6000};
    camera.view.angle = 0;
    camera.place(kEye, {});
}

void orbitSigns(Camera camera) {
    constexpr float kTurnRate = kPi / 2;
    const float angle = camera.view.angle + kTurnRate * frameTime;
    placeOnSignCircle(camera, angle > kTwoPi ? 0 : angle);
}

void swingTo(Camera camera, float goal) {
    placeOnSignCircle(camera, VALUE_step_towards(goal, camera.view.angle, kSwingRate));
}

void swingToBeginner(Camera camera) { swingTo(camera, camera.view.angle < kPi ? 0 : kTwoPi); }

void swingToAdvanced(Camera camera) {
    if (camera.view.angle >= kTwoPi) camera.view.angle = 0;
    swingTo(camera, kPi);
}

void swingToThird(Camera camera) {
    constexpr float kThirdSign = 4 * kPi / 3;
    if (camera.view.angle <= kThirdSign - kPi) camera.view.angle += kTwoPi;  // the short way is back through 0
    swingTo(camera, kThirdSign);
}

constexpr ModeSteps kModes[] = {
    {ViewMode::Ready, enterReady, clearSubMode},
    {ViewMode::CharacterOrbit, enterCharacterOrbit, orbitCharacters},
    {ViewMode::CharacterPresent, enterPresentation, presentCharacter},
    {ViewMode::Hold, clearSubMode, leaveAsItIs},
    {ViewMode::Overlook, enterOverlook, keepLooking},
    {ViewMode::DifficultyOrbit, enterSignOrbit, orbitSigns},
    {ViewMode::SwingToBeginner, leaveAsItIs, swingToBeginner},
    {ViewMode::SwingToAdvanced, leaveAsItIs, swingToAdvanced},
    {ViewMode::SwingToThird, leaveAsItIs, swingToThird},
};

}  // namespace

std::span<const ModeSteps> pregameViews() { return kModes; }

}  // namespace vk7
