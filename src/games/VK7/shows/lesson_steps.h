// The script of the beginner's lesson: what the guide does as each step begins, and on each pass of it.
#pragma once

#include "games/VK7/core/bullet.h"
#include "games/VK7/core/player.h"
#include "games/VK7/defs/sounds.h"
#include "games/VK7/shows/trainee.h"

namespace vk7 {

// In the order of a trainee who does nothing for himself.
enum class LessonStep {
    Welcome,
    FindGuideLeft,
    FindGuideBehind,
    ShowSight,
    TryAiming,
    LoadGun,
    AwaitShot,
    JudgeShot,
    ShowNest,
    AwaitNest,
    TurnToNest,
    LeadToNest,
    FaceNest,
    ReachForEgg,
    TakeEgg,
    AwaitCentre,
    TurnToCentre,
    LeadToCentre,
    FaceCentre,
    Deliver,
    Farewell,
};
inline constexpr int kLessonSteps = games::numberOf(LessonStep::Farewell) + 1;

// One seat's progress. All after `step` starts afresh with each step.
struct Lesson {
    int slot = 0;
    LessonStep step = LessonStep::Welcome;
    bool begun = false;
    float stepTime = 0;
    float hintTime = 0;       // since the last word on which way to turn
    bool guruSaid = false;    // the step's main line has been started...
    bool guruHinted = false;  // ...and its second
    GuruShot guruShotSeen = GuruShot::None;

    int row() const { return firstRowOf(slot); }
    PLAYERREC& trainee() const { return players[row()]; }
    PLAYERREC& guide() const { return players[row() + 1]; }

    void goTo(LessonStep next) { *this = {.slot = slot, .step = next}; }
    void advanceIf(bool done) {
        if (done) goTo(games::nth(step, 1));
    }

    // A line is dropped while another plays. sayOnce tries again on each call, until `said` tells that it has begun.
    bool say(Speech line) const;
    bool sayOnce(Speech line, bool& said) const { return said = said || say(line); }
};

struct StepScript {
    void (*begin)(Lesson&);  // may be null
    void (*run)(Lesson&);    // likewise
    Freedom freedom;
};

extern const games::EnumArray<LessonStep, StepScript, kLessonSteps> kLessonScript;

}  // namespace vk7
