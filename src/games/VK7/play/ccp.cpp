#include "games/VK7/play/ccp.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/play/ccp_mind.h"
#include "games/VK7/play/collision.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/scene/figure.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr float kNeckReach = kPi / 4;
constexpr float kAimPointReachX = 750;
constexpr float kAimPointReachY = 1000;

PerRow<CcpMind> minds;

QRCVEC restingAimPoint(const PLAYERREC& player) {
    return player.pos +
           QRCVEC{kAimPointReachX * std::cos(player.heading), kAimPointReachY * std::sin(player.heading), 0};
}

void standAndWait(PLAYERREC& player) {
    const Anim anim = player.anim;
    const float animTime = player.animTime;
    player.startAnim(Anim::Still);
    ANIM_set_pose(player);
    player.anim = anim;
    player.animTime = animTime;
}

void behave(Ccp& ccp) {
    switch (ccp.self.CCPstate) {
        case CcpState::Hunt:
        case CcpState::GoToNest:
        case CcpState::GoHome: return CCP_walk(ccp);
        case CcpState::Kneel: return CCP_kneel(ccp);
        case CcpState::Fire: return CCP_fire(ccp);
        case CcpState::Gesture: return CCP_gesture(ccp);
    }
    pc::print("CCP Status not recognised\n");
    ccp.self.CCPstate = CcpState::Hunt;
}

}  // namespace

Ccp::Ccp(int row) : row(row), self(players[row]), opponent(players[opponentOf(row)]), mind(minds[row]) {}

void Ccp::turnLook(float yaw, float rate) { mind.lookYaw = ANGLE_turn_towards(yaw, mind.lookYaw, rate); }

void Ccp::followLook(float rate) { self.heading = ANGLE_turn_towards(mind.lookYaw, self.heading, rate); }

bool Ccp::bodyKeepsUp() const { return std::fabs(ANGLE_wrap(mind.lookYaw - self.heading)) < kNeckReach; }

void Ccp::trailAimPoint(float rate) {
    const QRCVEC wanted = restingAimPoint(self);
    for (const int axis : {0, 1, 2}) mind.aimPoint[axis] = VALUE_step_towards(wanted[axis], mind.aimPoint[axis], rate);
}

void Ccp::swingGun(QRCVEC direction, float yawRate, float pitchRate) {
    mind.gunYaw = ANGLE_turn_towards(headingOf(direction), mind.gunYaw, yawRate);
    mind.gunPitch = ANGLE_turn_towards(elevationOf(direction), mind.gunPitch, pitchRate);
}

void Ccp::poseHead() {
    self.part[Part::Head].setRotation(orientation(mind.lookYaw));
    self.part[Part::Head].send(PIX_MODEL_POSITION);
}

void CCP_update_gun(Ccp& ccp) {
    const MANTYPE& skeleton = *mantypes[ccp.self.figureType];
    const QRCMAT3 aim = orientation(ccp.mind.gunYaw, ccp.mind.gunPitch);
    for (const int index : {Part::GunForearm, Part::GunHand}) {
        const PARTOBJ& parent = ccp.self.part[index - 1];
        PARTOBJ& part = ccp.self.part[index];
        part.setPosition(parent.toWorld({0, skeleton.parts[index].offset.y, 0}));
        part.setRotation(aim);
        part.send();
    }
}

void CCP_init(int row) {
    minds[row] = {};
    ccpNestZone[row] = Zone::None;
    ccpTarget[row] = {};
}

void CCP_look_ahead(int row) {
    CcpMind& mind = minds[row];
    mind.lookYaw = mind.gunYaw = players[row].heading;
    mind.aimPoint = restingAimPoint(players[row]);
}

void CCP_process(int row) {
    if (row >= kRows) return pc::print("Invalid ccp number!!\n");
    if (!playStarted[curGame]) return standAndWait(players[row]);

    Ccp ccp(row);
    behave(ccp);
    MOVE_separate_players(row);
    MOVE_collide(row);
    PLAYER_zone_change(row);
}

void CCP_provoke(int row) { minds[row].hitFlag = true; }

void CCP_end_chase(int row) { minds[row].timer = 2 * kCcpHuntSeconds; }

void CCP_notice_lost_egg(int row) {
    if (players[row].CCPstate != CcpState::GoHome || players[row].carriesEgg()) return;
    players[row].CCPstate = CcpState::Hunt;
    minds[row].timer = 0;
}

}  // namespace vk7
