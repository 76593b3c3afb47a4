#include "games/VK7/shows/lesson_steps.h"

#include <algorithm>
#include <cmath>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/shows/lesson_scene.h"

namespace vk7 {
namespace {

// Looking about

constexpr float kWelcomeTime = 6;
constexpr float kSearchTime = 3;  // before the trainee is turned
constexpr float kFoundTime = 10;  // the step's clock jumps to this when he faces the guide...
constexpr float kPraiseEnd = 12;  // ...and it ends at this
constexpr float kSearchTurnRate = kPi / 4;
constexpr float kOutOfSight = kPi / 4;

struct HidingPlace {
    QRCVEC position;
    Speech challenge, praise;
};
constexpr HidingPlace kOnTheLeft{{-7500, -12000, kRootHeight}, Speech::FindMeLeft, Speech::FoundMe};
constexpr HidingPlace kBehind{{-8000, 0, kRootHeight}, Speech::FindMeBehind, Speech::FoundMeAgain};

void openLesson(Lesson&) { guruDone = false; }

void welcome(Lesson& lesson) {
    if (ownFigureHidden[lesson.row()] && !lesson.guruSaid) {  // the eye has arrived in the trainee's head
        lesson.sayOnce(Speech::Welcome, lesson.guruSaid);
        lesson.stepTime = 0;
        PLAYER_set_heading(lesson.row());
        lesson.trainee().startAnim(Anim::Still);
    }
    lesson.advanceIf(lesson.stepTime > kWelcomeTime);
}

template <const HidingPlace& place>
void hide(Lesson& lesson) {
    lesson.guide().pos = place.position;
    ANIM_set_pose(lesson.guide());
    lesson.say(place.challenge);
}

template <const HidingPlace& place>
void seek(Lesson& lesson) {
    if (lesson.stepTime <= kSearchTime) return;
    if (std::fabs(TRAINEE_bearing(lesson.slot, place.position)) > kOutOfSight) {
        lesson.sayOnce(Speech::TurnAround, lesson.guruHinted);
    }
    if (!TRAINEE_turn_to(lesson.slot, place.position, kSearchTurnRate)) return;
    lesson.sayOnce(place.praise, lesson.guruSaid);
    lesson.stepTime = std::max(lesson.stepTime, kFoundTime);
    lesson.advanceIf(lesson.stepTime > kPraiseEnd);
}

// Shooting

constexpr int kSightSeconds = 4;
constexpr int kAimingSeconds = 5;
constexpr int kLoadingSeconds = 4;
constexpr float kAimTime = 3;      // before he is told to fire
constexpr float kTriggerTime = 6;  // and then before it is done for him
constexpr float kVerdictTime = 3;
constexpr float kBlinksPerSecond = 4;

constexpr float kRecoilAnimSpeed = 2;
constexpr float kRecoilSpeed = 1500;
constexpr int kRecoilCryFrame = 1;  // in HitFront: once the recoil is under way, not on the hit itself

template <int seconds>
void wait(Lesson& lesson) {
    lesson.advanceIf(lesson.stepTime > seconds);
}

void blink(const Lesson& lesson, PracticePanel arrow) {
    LESSON_show_panel(lesson.slot, arrow, static_cast<int>(lesson.stepTime * kBlinksPerSecond) % 2 == 0);
}

void showSight(Lesson& lesson) {
    sightObject[lesson.slot].addTo(windowView[lesson.slot]);
    CDMUSIC_play(lesson.slot, Music::LessonGun);
}

void loadGun(Lesson& lesson) {
    CDMUSIC_play(lesson.slot, Music::LessonBullet);
    bullets[lesson.row()].addTo(windowView[lesson.slot]);
}

void offerTarget(Lesson& lesson) { lesson.say(Speech::AimAtMe); }

void awaitShot(Lesson& lesson) {
    Bullet& bullet = bullets[lesson.row()];
    if (lesson.stepTime > kAimTime && !lesson.guruSaid) {
        lesson.sayOnce(Speech::PullTheTrigger, lesson.guruSaid);
        LESSON_show_panel(lesson.slot, PracticePanel::Grip, true);
        lesson.stepTime = 0;
    }
    if (lesson.guruSaid) blink(lesson, PracticePanel::TriggerArrow);
    if (lesson.stepTime > kTriggerTime) bullet.type = BulletType::Flying;
    lesson.advanceIf(bullet.type == BulletType::Flying);
}

void watchBullet(Lesson& lesson) {
    LESSON_show_panel(lesson.slot, PracticePanel::TriggerArrow, false);
    guruShot[lesson.slot] = GuruShot::None;
}

void recoil(Lesson& lesson) {
    PLAYERREC& guide = lesson.guide();
    guide.pos = guide.pos - facing(guide.heading) * kRecoilSpeed * frameTime;
    if (!guide.atNewFrame()) return;
    if (guide.frame() == kRecoilCryFrame) {
        announceOverride = true;
        lesson.say(Speech::GoodShot);
        announceOverride = false;
    } else if (guide.frame() >= kHitFrontEndFrame) {
        guide.startAnim(Anim::GuideStill);
        lesson.stepTime = 0;
    }
}

void judgeShot(Lesson& lesson) {
    const GuruShot shot = guruShot[lesson.slot];
    if (shot != lesson.guruShotSeen && shot == GuruShot::HitPlayer) {
        lesson.guide().startAnim(Anim::HitFront);
        lesson.guide().animSpeed = kRecoilAnimSpeed;
    } else if (shot != lesson.guruShotSeen) {
        lesson.say(Speech::Missed);
    }
    lesson.guruShotSeen = shot;

    if (shot == GuruShot::HitPlayer) bullets[lesson.row()].removeFrom(windowView[lesson.slot]);
    if (lesson.guide().anim == Anim::HitFront) recoil(lesson);
    lesson.advanceIf(lesson.stepTime > kVerdictTime);
}

// Walking

constexpr float kWalkingTalkTime = 10;
constexpr float kFreeWalkTime = 15;  // before the guide takes over
constexpr float kLeadTurnRate = kPi / 3;
constexpr float kOffCourse = kPi / 6;
constexpr float kLedAnimSpeed = 1.4f;

struct Errand {
    QRCVEC goal;
    float halfSize;  // of the square that counts as being there
    float hintInterval;
    float behindAngle;  // beyond this the goal is said to be behind him
    float leadSpeed;
    LessonStep arrival;

    bool isDone(const Lesson& lesson) const {
        const QRCVEC gap = absolute(lesson.trainee().pos - goal);
        return gap.x < halfSize && gap.y < halfSize;
    }
};
constexpr Errand kToNest{kLessonNest, 2000, 3, 0.7f * kPi, 3000, LessonStep::FaceNest};
constexpr Errand kToCentre{{0, 0, 0}, 3000, 4, 0.6f * kPi, 4000, LessonStep::FaceCentre};

void showNest(Lesson& lesson) {
    lesson.guide().startAnim(Anim::GuideStill);
    CDMUSIC_play(lesson.slot, Music::LessonWalk);
    LESSON_show_nest_and_egg(lesson.slot);
    LESSON_show_panel(lesson.slot, PracticePanel::Grip, true);
}

void explainWalking(Lesson& lesson) {
    blink(lesson, PracticePanel::WalkArrow);
    lesson.advanceIf(lesson.stepTime > kWalkingTalkTime);
}

void sendToNest(Lesson& lesson) {
    LESSON_show_panel(lesson.slot, PracticePanel::Grip, false);
    LESSON_show_panel(lesson.slot, PracticePanel::WalkArrow, false);
    lesson.say(Speech::WalkToTheNest);
}

void hintDirection(Lesson& lesson, const Errand& errand) {
    const float bearing = TRAINEE_bearing(lesson.slot, errand.goal);
    if (lesson.hintTime <= errand.hintInterval || std::fabs(bearing) <= kOffCourse) return;
    const Speech side = bearing > 0 ? Speech::TurnLeft : Speech::TurnRight;
    lesson.say(std::fabs(bearing) > errand.behindAngle ? Speech::BehindYou : side);
    lesson.hintTime = 0;
}

template <const Errand& errand>
void awaitArrival(Lesson& lesson) {
    hintDirection(lesson, errand);
    if (errand.isDone(lesson)) return lesson.goTo(errand.arrival);
    lesson.advanceIf(lesson.stepTime >= kFreeWalkTime);
}

template <const Errand& errand>
void face(Lesson& lesson) {
    lesson.advanceIf(TRAINEE_turn_to(lesson.slot, errand.goal, kLeadTurnRate));
}

void turnToNest(Lesson& lesson) {
    const bool said = lesson.sayOnce(Speech::LetMeHelp, lesson.guruSaid);
    lesson.advanceIf(TRAINEE_turn_to(lesson.slot, kToNest.goal, kLeadTurnRate) && said);
}

void turnToCentre(Lesson& lesson) {
    lesson.sayOnce(Speech::LetMeHelp, lesson.guruSaid);
    face<kToCentre>(lesson);
}

void stepOut(Lesson& lesson) {
    lesson.trainee().startAnim(Anim::Walk);
    lesson.trainee().animSpeed = kLedAnimSpeed;
}

void stepOutWithEgg(Lesson& lesson) { lesson.trainee().startAnim(Anim::EggWalk); }

template <const Errand& errand>
void lead(Lesson& lesson) {
    TRAINEE_turn_to(lesson.slot, errand.goal, kLeadTurnRate);
    TRAINEE_walk_to(lesson.slot, errand.goal, errand.leadSpeed);
    lesson.advanceIf(errand.isDone(lesson));
}

// The egg

constexpr float kReachAnimSpeed = 1.4f;
constexpr int kEggInHandFrame = 17;  // in GetEgg: well in hand, later than the game's kGraspEggFrame
constexpr float kNestLingerTime = 2;
constexpr float kEggTalkTime = 5;
constexpr float kScoreTalkTime = 3;

void reachOut(Lesson& lesson) {
    lesson.trainee().startAnim(Anim::GetEgg);
    lesson.trainee().animSpeed = kReachAnimSpeed;
}

void awaitGrasp(Lesson& lesson) { lesson.advanceIf(lesson.trainee().frame() >= kEggInHandFrame); }

void takeEgg(Lesson& lesson) {
    PLAYERREC& trainee = lesson.trainee();
    soundForPlayer(lesson.row(), Sound::EggTaken);
    FIGURE_hold_egg(lesson.row(), characterColours[trainee.character]);
    LESSON_hide_egg(lesson.slot);
    trainee.startAnim(Anim::EggWalk);
    trainee.animSpeed = 0;
    trainee.egg = trainee.team;
}

void explainEgg(Lesson& lesson) {
    lesson.sayOnce(Speech::YouHaveAnEgg, lesson.guruHinted);
    if (lesson.stepTime > kNestLingerTime) {
        lesson.sayOnce(Speech::CarryItToTheCentre, lesson.guruSaid);
        LESSON_hide_nest(lesson.slot);
    }
    lesson.advanceIf(lesson.stepTime > kEggTalkTime);
}

void deliverEgg(Lesson& lesson) {
    soundForPlayer(lesson.row(), Sound::EggDelivered);
    FIGURE_empty_hand(lesson.row());
    lesson.trainee().egg = EggKind::None;
    LESSON_show_eggs_delivered(lesson.slot, 1);
}

void explainScore(Lesson& lesson) {
    lesson.sayOnce(Speech::ThatScores, lesson.guruSaid);
    lesson.advanceIf(lesson.stepTime > kScoreTalkTime && lesson.sayOnce(Speech::LessonOver, lesson.guruHinted));
}

}  // namespace

constinit const games::EnumArray<LessonStep, StepScript, kLessonSteps> kLessonScript{{
    {openLesson, welcome, Freedom::Look},
    {hide<kOnTheLeft>, seek<kOnTheLeft>, Freedom::Look},
    {hide<kBehind>, seek<kBehind>, Freedom::Look},
    {showSight, wait<kSightSeconds>, Freedom::Aim},
    {nullptr, wait<kAimingSeconds>, Freedom::Aim},
    {loadGun, wait<kLoadingSeconds>, Freedom::Aim},
    {offerTarget, awaitShot, Freedom::Fire},
    {watchBullet, judgeShot, Freedom::Fire},
    {showNest, explainWalking, Freedom::Fire},
    {sendToNest, awaitArrival<kToNest>, Freedom::Walk},
    {nullptr, turnToNest, Freedom::Fire},
    {stepOut, lead<kToNest>, Freedom::Fire},
    {nullptr, face<kToNest>, Freedom::Fire},
    {reachOut, awaitGrasp, Freedom::Fire},
    {takeEgg, explainEgg, Freedom::Walk},
    {nullptr, awaitArrival<kToCentre>, Freedom::Walk},
    {nullptr, turnToCentre, Freedom::Fire},
    {stepOutWithEgg, lead<kToCentre>, Freedom::Fire},
    {nullptr, face<kToCentre>, Freedom::Fire},
    {deliverEgg, explainScore, Freedom::Walk},
    {nullptr, nullptr, Freedom::Walk},
}};

}  // namespace vk7
