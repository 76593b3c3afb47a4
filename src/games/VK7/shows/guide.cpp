#include "games/VK7/shows/guide.h"

#include <utility>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/player.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shows/lesson_steps.h"

namespace vk7 {
namespace {

constexpr QRCVEC kStart{-12000, -8000, kRootHeight};
constexpr float kTurnRate = kPi / 2;
constexpr float kFarewellTime = 5;

PerSlot<Lesson> lessons;

}  // namespace

// A line that can never be played counts as said, or a pod without sound would wait for it for ever.
bool Lesson::say(Speech line) const {
    if (!SOUND_can_play(cardOfSeat(slot), asSound(line))) return true;
    return SOUND_announce_3d(slot, line, guide().part[Part::Head].position());
}

void GUIDE_reset(int slot) { lessons[slot] = {.slot = slot}; }

void GUIDE_setup(int slot) {
    const int row = lessons[slot].row() + 1;
    PLAYERREC& guide = players[row];
    guide.human = false;
    guide.character = Character::Guide;
    PLAYER_init_figure(row);
    guide.startAnim(Anim::GuideStill);
    guide.pos = kStart;
    playerZone[row] = Zone::Centre;
    playerScore[row] = 0;
    ANIM_set_pose(guide);
}

Freedom GUIDE_teach(int slot) {
    Lesson& lesson = lessons[slot];
    const StepScript& script = kLessonScript[lesson.step];
    announceOverride = false;
    lesson.hintTime += frameTime;
    if (!std::exchange(lesson.begun, true) && script.begin) script.begin(lesson);
    if (script.run) script.run(lesson);
    return script.freedom;
}

void GUIDE_finish_pass(int slot) {
    Lesson& lesson = lessons[slot];
    PLAYERREC& guide = lesson.guide();
    guide.heading = ANGLE_turn_towards(headingOf(lesson.trainee().pos - guide.pos), guide.heading, kTurnRate);
    ANIM_set_pose(guide);
    lesson.stepTime += frameTime;
}

bool GUIDE_has_finished(int slot) {
    return lessons[slot].step == LessonStep::Farewell && lessons[slot].stepTime > kFarewellTime;
}

}  // namespace vk7
