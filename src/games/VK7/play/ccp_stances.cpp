// A computer player stops to kneel, to aim or to taunt. Each time it finishes its stride, plays an animation up to
// the pose, and plays it backwards to walk on.
#include "games/VK7/core/angles.h"
#include "games/VK7/play/ccp_mind.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/scene/figure.h"
#include "games/shared/chance.h"
#include "pc/console.h"

namespace vk7 {
namespace {

struct Stance {
    Anim anim;
    int poseFrame;
    bool shoots;
    float approachSpeed;  // in the rest of the stride
    float lookRate, bodyRate;
    const char* complaint;  // about an animation that it can't start from
};
constexpr Stance kKneel{Anim::Kneel, kKneelLowestFrame, true, 3000, kPi / 2, kPi / 3, "Kneel error!\n"};
constexpr Stance kFire{Anim::Fire, kAimHeldFrame, true, 3000, 0.7f * kPi, kPi / 2, "Fire error!\n"};
constexpr Stance kGesture{Anim::Taunt, kTauntTurnFrame, false, 1000, kPi, 0.8f * kPi, "Gesture Error!\n"};

// The animation's speed is also the phase of the stance.
constexpr float kGoingDown = 1;
constexpr float kHolding = 0;
constexpr float kGettingUp = -1;
// A frame short of Kneel's upright 0: getting up below 0 wraps to the last frame, and a long pass could skip 0.
constexpr int kUprightFrame = 1;
constexpr float kHurriedStride = 2;

constexpr float kLongestHold = 5;  // seconds
constexpr int kGetUpPercent = 20;  // in each pass
constexpr int kSkilledGetUpPercent = 2;

constexpr float kLookTolerance = 0.01f;
constexpr float kKneelingAimPointRate = 1000;
constexpr float kGunYawRate = kPi / 2;
constexpr float kGunPitchRate = kPi / 6;

bool leadsToStance(Anim anim) {
    return isWalk(anim) || anim == Anim::Still || anim == Anim::SideStep || anim == Anim::Kneel || anim == Anim::Fire;
}

void finishStride(PLAYERREC& self, const Stance& stance) {
    if (self.animTime == 0) {
        self.startAnim(stance.anim);
        self.animSpeed = kGoingDown;
        return;
    }
    capSpeed(self, stance.approachSpeed);
    self.ccpMoveHeading = self.heading;
    self.pos += facing(self.heading) * (self.speedLimit * frameTime);
}

// The basic gun has only the one shot in it.
void holdAndShoot(Ccp& ccp) {
    BULLET_fire(ccp.row);
    ccp.mind.holdTime += frameTime;
    const bool done = ccp.mind.holdTime > kLongestHold || basicGun[ccp.row] ||
                      ccp.opponent.state == PlayerState::Fallen ||
                      games::percentChance(ccp.skilled() ? kSkilledGetUpPercent : kGetUpPercent);
    if (done) ccp.self.animSpeed = kGettingUp;
}

void playStance(Ccp& ccp, const Stance& stance) {
    PLAYERREC& self = ccp.self;
    if (self.animSpeed == kHolding) {
        holdAndShoot(ccp);
    } else if (self.animSpeed > 0 && self.frame() >= stance.poseFrame) {
        ccp.mind.holdTime = 0;
        self.animSpeed = stance.shoots ? kHolding : kGettingUp;
    } else if (self.animSpeed < 0 && self.frame() <= kUprightFrame) {
        self.CCPstate = self.ccpSavedState;
        self.startAnim(walkAnimOf(self));
        self.animSpeed = 1;
    }
}

void animate(Ccp& ccp, const Stance& stance) {
    if (ccp.self.anim == stance.anim) {
        playStance(ccp, stance);
    } else if (leadsToStance(ccp.self.anim)) {
        finishStride(ccp.self, stance);
    } else {
        pc::print("%s", stance.complaint);
    }
    ANIM_set_pose(ccp.self);
}

void turnToOpponent(Ccp& ccp, const Stance& stance) {
    const float wanted = headingOf(ccp.toOpponent());
    if (ANGLE_diff(wanted, ccp.mind.lookYaw) > kLookTolerance) ccp.turnLook(wanted, stance.lookRate);
    ccp.followLook(stance.bodyRate);
}

}  // namespace

void CCP_kneel(Ccp& ccp) {
    animate(ccp, kKneel);
    turnToOpponent(ccp, kKneel);
    ccp.trailAimPoint(kKneelingAimPointRate);
    ccp.swingGun(ccp.opponent.pos - ccp.mind.aimPoint, kGunYawRate, kGunPitchRate);
    CCP_update_gun(ccp);
}

void CCP_fire(Ccp& ccp) {
    if (ccp.self.anim != kFire.anim) ccp.self.animSpeed = kHurriedStride;
    animate(ccp, kFire);
    turnToOpponent(ccp, kFire);

    PARTOBJ& hand = ccp.self.part[Part::GunHand];
    ccp.mind.aimPoint = hand.position();
    ccp.swingGun(ccp.opponent.part[Part::Head].position() - hand.position(), kGunYawRate, kGunPitchRate);
    hand.setRotation(orientation(ccp.mind.gunYaw, ccp.mind.gunPitch));
    hand.send();
}

void CCP_gesture(Ccp& ccp) {
    animate(ccp, kGesture);
    if (ccp.bodyKeepsUp()) ccp.turnLook(headingOf(ccp.toOpponent()), kGesture.lookRate);
    ccp.followLook(kGesture.bodyRate);

    // The gun is aimed afresh from wherever the taunt leaves it.
    const QRCVEC barrel = ccp.self.part[Part::GunHand].forward();
    ccp.mind.gunYaw = headingOf(barrel);
    ccp.mind.gunPitch = elevationOf(barrel);
    ccp.poseHead();
}

}  // namespace vk7
