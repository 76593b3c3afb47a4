// A computer player on the move: where it wants to be, how it steers there, and when it takes on its opponent.
#include <utility>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/ccp.h"
#include "games/VK7/play/ccp_mind.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/scene/figure.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

struct TurnRates {
    float look, body;
};
constexpr TurnRates kBeginnerTurn{0.7f * kPi, kPi / 2};
constexpr TurnRates kSkilledTurn{kPi, 0.7f * kPi};
constexpr TurnRates kTightTurn{kPi, kPi};
constexpr float kTightTurnRange = 5000;

constexpr float kCruisingSpeed = 4000;
constexpr float kDemoSpeed = 3000;
constexpr float kRampSpeed = 1400;
constexpr float kTurningAnimSpeed = 1.6f;

constexpr float kSidestepRate = kPi / 2;
constexpr float kSidestepReach = 1000;

constexpr float kTauntRange = 20000;
constexpr int kTauntPercent = 40;

constexpr float kHomeStretch = 6000;  // from the centre, on each axis
constexpr float kEngageCosine = 0.7f;
constexpr float kEngageRange = 8000;     // doubled by skill
constexpr float kSpentHuntSeconds = 20;  // such a hunt lasts only while the opponent stays in sight

constexpr float kAimPointRate = 2000;
constexpr float kGunSwing = 0.785f;  // from the heading
constexpr float kGunRestYawRate = kPi / 2;
constexpr float kGunRestPitchRate = kPi / 4;

int nestZoneOf(int row) {
    if (!isOuterZone(ccpNestZone[row])) {
        ccpNestZone[row] = demoRunning[curGame] ? Zone::East : outerZone(games::randomBelow(kSides));
    }
    return ccpNestZone[row];
}

QRCVEC nextWaypoint(const Ccp& ccp) {
    const int zone = playerZone[ccp.row];
    const auto towards = [&](int goalZone, QRCVEC goal) {
        return zone == goalZone ? goal : zoneVectors[zone][goalZone];
    };
    if (ccp.self.CCPstate == CcpState::Hunt) return towards(playerZone[opponentOf(ccp.row)], ccp.opponent.pos);
    if (ccp.self.CCPstate == CcpState::GoHome) return towards(Zone::Centre, {});
    const int nest = nestZoneOf(ccp.row);
    return towards(nest, kNestPoints[sideOf(nest)]);
}

// A bullet that is farther off than the one who fired it has gone wide.
void considerTaunt(Ccp& ccp) {
    const Bullet& shot = bullets[opponentOf(ccp.row)];
    const float range = length(ccp.toOpponent());
    const bool missed = shot.type == BulletType::Flying && length(shot.position() - ccp.self.pos) > range;
    if (missed && range < kTauntRange && ccp.mind.canReact) {
        if (!ccp.self.carriesEgg() && games::percentChance(kTauntPercent)) ccp.pauseFor(CcpState::Gesture);
        ccp.mind.canReact = false;
    }
    if (bullets[ccp.row].type == BulletType::Ready) ccp.mind.canReact = true;
}

void CCP_choose_target(Ccp& ccp) {
    PLAYERREC& self = ccp.self;
    CCP_notice_lost_egg(ccp.row);
    ccpTarget[ccp.row] = nextWaypoint(ccp);
    considerTaunt(ccp);

    if (self.onSpecial) {  // it gets round anything by turning left until it is free
        self.heading = ANGLE_wrap(self.heading + kSidestepRate * frameTime);
        ccpTarget[ccp.row] = self.pos + facing(self.heading) * kSidestepReach;
    }
    self.ccpWalking = true;
    self.ccpMoveHeading = self.heading;
}

void returnToRaid(Ccp& ccp) {
    ccp.self.CCPstate = ccp.self.carriesEgg() ? CcpState::GoHome : CcpState::GoToNest;
    ccp.mind.engaged = false;
}

void reactToHit(Ccp& ccp) {
    if (!std::exchange(ccp.mind.hitFlag, false)) return;
    const QRCVEC out = absolute(ccp.self.pos);
    const bool nearlyHome = ccp.self.carriesEgg() && std::max(out.x, out.y) <= kHomeStretch;
    if (!nearlyHome) ccp.self.CCPstate = CcpState::Hunt;
}

void tireOfHunt(Ccp& ccp) {
    ccp.mind.timer += frameTime;
    if (ccp.mind.timer > kCcpHuntSeconds) returnToRaid(ccp);
}

TurnRates turnRates(const Ccp& ccp) {
    if (groundLength(ccpTarget[ccp.row] - ccp.self.pos) < kTightTurnRange) return kTightTurn;
    return ccp.skilled() ? kSkilledTurn : kBeginnerTurn;
}

void steer(Ccp& ccp, TurnRates rates) {
    if (ccp.bodyKeepsUp()) {
        ccp.turnLook(headingOf(ccpTarget[ccp.row] - ccp.self.pos), rates.look);
        ccp.self.animSpeed = 1;
        capSpeed(ccp.self, demoRunning[curGame] ? kDemoSpeed : kCruisingSpeed);
    }
    ccp.followLook(rates.body);
}

// Judged from the figure: its view record may be lent to a camera of the demo.
bool seesOpponentNear(const Ccp& ccp) {
    return dot(facing(ccp.mind.lookYaw), normalised(ccp.toOpponent())) > kEngageCosine &&
           length(ccp.toOpponent()) <= kEngageRange * (ccpSkill[curGame] + 1);
}

void engage(Ccp& ccp) {
    const bool hunting = ccp.self.CCPstate == CcpState::Hunt;
    const bool bumping = ccp.self.onSpecial && ccp.self.object == kTouchingPlayer;
    if (bumping || seesOpponentNear(ccp)) {
        if (!hunting) ccp.mind.timer = kSpentHuntSeconds;
        ccp.self.CCPstate = CcpState::Hunt;
        ccp.mind.engaged = true;
    } else if (!hunting) {
        returnToRaid(ccp);
    }
    if (bumping) returnToRaid(ccp);
}

void aim(Ccp& ccp, float rate) {
    ccp.trailAimPoint(kAimPointRate);
    if (ccp.mind.engaged && ANGLE_diff(ccp.mind.gunYaw, ccp.self.heading) < kGunSwing) {
        ccp.swingGun(ccp.opponent.pos - ccp.mind.aimPoint, rate, rate);
    } else {
        ccp.swingGun(facing(ccp.self.heading), kGunRestYawRate, kGunRestPitchRate);
    }
}

void stride(Ccp& ccp) {
    PLAYERREC& self = ccp.self;
    if (isRamp(playerZone[ccp.row])) capSpeed(self, kRampSpeed);
    regainSpeed(self);
    self.anim = walkAnimOf(self);
    self.pos += facing(self.ccpMoveHeading) * (self.speedLimit * frameTime);
    PLAYER_count_footstep(ccp.row, kArenaRange);
}

}  // namespace

void CCP_walk(Ccp& ccp) {
    ccp.self.animSpeed = kTurningAnimSpeed;
    CCP_choose_target(ccp);
    if (ccp.self.CCPstate == CcpState::Gesture) return;

    reactToHit(ccp);
    tireOfHunt(ccp);

    const TurnRates rates = turnRates(ccp);
    steer(ccp, rates);
    engage(ccp);
    aim(ccp, rates.look);
    CCP_consider_shot(ccp);
    stride(ccp);

    ANIM_set_pose(ccp.self);
    CCP_update_gun(ccp);
    ccp.poseHead();
}

}  // namespace vk7
