// The choice between a beginner's game and an advanced one. The eye circles two signs and the trigger takes the
// nearer; the creature flies to it, hovers while the choice is explained, and carries it off.
#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/difficulty_scene.h"
#include "games/VK7/shows/lesson.h"
#include "games/VK7/shows/link_steps.h"
#include "games/VK7/shows/training.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

constexpr float kChoiceTime = 20;
constexpr int kLongestAutoChoice = 10;

struct Level {
    Music explanation;
    float hoverLimit;
    ViewMode swing;
};
constexpr Level kBeginner{Music::Beginner, 2, ViewMode::SwingToBeginner};
constexpr Level kAdvanced{Music::Advanced, 17, ViewMode::SwingToAdvanced};

constexpr float kFlightSpeed = 4000;
constexpr float kClimbSpeed = 4800;
constexpr float kAtSignDistance = 4000;  // of the creature from the origin
constexpr float kGoneDistance = 20000;

struct Choice {
    bool choiceMade = false;
    float choiceTime = 0;
    float autoChoiceTime = 0;
    bool hovering = false;
    float hoverTime = 0;
    float hoverLimit = 0;

    bool hoverIsOver() const { return hoverTime >= hoverLimit; }
    void endHover() { hoverTime = hoverLimit; }
};

PerSlot<Choice> choices;

void setViews(int slot, ViewMode mode) {
    for (const int seat : seatsOf(slot)) VIEW_set_mode(mode, rowOfSeat(seat));
}

void tellOtherPod(int slot, bool byWalkButton) {
    if (isFourPlayerGame()) sendAtom(DifficultyAtom{advancedGame[slot], byWalkButton});
}

void makeChoice(int slot, bool advanced) {
    const Level& level = advanced ? kAdvanced : kBeginner;
    choices[slot] = {.choiceMade = true, .hoverLimit = level.hoverLimit};
    advancedGame[slot] = difficultyChosen[slot] = advanced;
    TRAINING_hide_panel(slot);
    for (const int seat : seatsOf(slot)) CDMUSIC_play(seat, level.explanation);
    setViews(slot, level.swing);
}

// The eye starts on the beginner's side, so the advanced sign is the nearer for the middle half of its circle.
bool advancedIsNearer(float viewAngle) { return viewAngle >= kPi / 2 && viewAngle <= 3 * kPi / 2; }

void awaitChoice(int slot, float viewAngle) {
    Choice& choice = choices[slot];
    choice.choiceTime += frameTime;
    const bool now = std::ranges::any_of(seatsOf(slot), triggerDown) || choice.choiceTime > kChoiceTime ||
                     (autoPlay && choice.choiceTime > choice.autoChoiceTime);
    if (!now) return;
    makeChoice(slot, advancedIsNearer(viewAngle));
    tellOtherPod(slot, false);
}

void switchToBeginner(int slot) {
    advancedGame[slot] = false;
    setViews(slot, kBeginner.swing);
}

void skipHover(int slot, bool byWalkButton) {
    for (const int seat : seatsOf(slot)) CDMUSIC_pause(seat);
    tellOtherPod(slot, byWalkButton);
    choices[slot].endHover();
    if (byWalkButton && advancedGame[slot]) switchToBeginner(slot);
}

void hover(int slot) {
    Choice& choice = choices[slot];
    choice.hovering = true;
    choice.hoverTime += frameTime;
    if (std::ranges::any_of(seatsOf(slot), triggerDown)) skipHover(slot, false);
    if (std::ranges::any_of(seatsOf(slot), walkDown)) skipHover(slot, true);
    if (choice.hoverIsOver()) wyvornHitCry[slot] = true;
}

QRCVEC flightStep(int slot) { return kFlightSpeed * frameTime * towardsSign(advancedGame[slot]); }

void carrySign(int slot) {
    const QRCVEC climb = kClimbSpeed * frameTime * kUp;
    PARTOBJ& sign = choiceSigns[slot][advancedGame[slot]];
    choices[slot].hovering = false;
    sign.setPosition(sign.position() + flightStep(slot) + climb);
    sign.send();
    wyvorns[slot].pos = wyvorns[slot].pos + climb;
}

// True once the creature is out of sight.
bool fly(int slot) {
    const Choice& choice = choices[slot];
    PLAYERREC& wyvorn = wyvorns[slot];
    wyvorn.animSpeed = 1;
    if (!choice.hovering) wyvorn.pos = wyvorn.pos + flightStep(slot);

    const float distance = length(wyvorn.pos);
    if (distance > kAtSignDistance) {
        if (!choice.hoverIsOver()) hover(slot);
        if (choice.hoverIsOver()) carrySign(slot);
    }
    return distance > kGoneDistance;
}

void endChoice(int slot) {
    TRAINING_hide_choice(slot);
    ccpSkill[slot] = advancedGame[slot];
    if (!advancedGame[slot]) return TRAINING_prepare_lesson(slot);
    for (const int seat : seatsOf(slot)) SOUND_stop_all(cardOfSeat(seat));
    game_mode[slot] = GameMode::GameStart;
}

}  // namespace

void TRAINING_setup() {
    const int slot = curGame;
    demoRunning[slot] = false;
    for (const int seat : seatsOf(slot)) {
        SOUND_set_listener(cardOfSeat(seat), rowOfSeat(seat));
        CDMUSIC_play(seat, Music::ChooseDifficulty);
    }
    TRAINING_show_choice(slot);
    setViews(slot, ViewMode::DifficultyOrbit);
    for (const int seat : seatsOf(slot)) VIEW_apply(rowOfSeat(seat));

    choices[slot] = {};
    if (autoPlay) choices[slot].autoChoiceTime = static_cast<float>(games::randomBelow(kLongestAutoChoice));
    advancedGame[slot] = wyvornHitCry[slot] = false;
    guideFlag[slot] = true;
    game_mode[slot] = GameMode::DifficultyChoice;
}

void TRAINING_choose() {
    const int slot = curGame;
    const float viewAngle = views[curPlayer].angle;
    TRAINING_face_viewer(slot, viewAngle);
    WYVORN_sound(slot);

    bool ended = false;
    if (choices[slot].choiceMade) {
        ended = fly(slot) && LINK_pass_step(LinkState::DifficultyChosen);
    } else {
        awaitChoice(slot, viewAngle);
    }

    ANIM_set_pose(wyvorns[slot]);
    for (const int seat : seatsOf(slot)) {
        VIEW_update(rowOfSeat(seat));
        VIEW_apply(rowOfSeat(seat));
    }
    if (ended) endChoice(slot);
}

void TRAINING_on_difficulty(bool advanced, bool byWalkButton) {
    constexpr int kSlot = 0;
    if (!isFourPlayerGame() || game_mode[kSlot] != GameMode::DifficultyChoice) return;
    if (!choices[kSlot].choiceMade) return makeChoice(kSlot, advanced);

    choices[kSlot].endHover();
    if (byWalkButton && !advancedGame[kSlot]) return;
    if (byWalkButton) switchToBeginner(kSlot);
    wyvornHitCry[kSlot] = true;
}

}  // namespace vk7
