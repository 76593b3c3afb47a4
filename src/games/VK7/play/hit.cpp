// A player reels from a bullet; a carrier is slowed down or, shot from near by, loses his egg.
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/play/ccp.h"
#include "games/VK7/play/egg_drop.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/praise.h"
#include "games/VK7/play/scoring.h"
#include "games/VK7/play/states.h"
#include "games/VK7/scene/figure.h"

namespace vk7 {
namespace {

struct Reaction {
    Anim anim;
    float length;  // frames
};

struct Reactions {
    Reaction low;
    std::array<Reaction, 2> high;
};

constexpr Reactions kFromFront{
    {Anim::HitFront, kHitFrontEndFrame},
    {{{Anim::HitFrontRight, kHitFrontRightEndFrame}, {Anim::HitFrontLeft, kHitFrontLeftEndFrame}}}};
constexpr Reactions kFromBehind{
    {Anim::HitBack, kHitBackEndFrame},
    {{{Anim::HitBackRight, kHitBackRightEndFrame}, {Anim::HitBackLeft, kHitBackLeftEndFrame}}}};

constexpr float kHighShot = 100;              // above the root
constexpr float kAnimSpeedPerFrame = 0.125f;  // so that all the reactions take the same time
constexpr float kLamedSpeed = 500;
constexpr int kPraisePercent = 70;

// How likely a computer player is to turn on its attacker, and to be content with a hit of its own.
constexpr int kRevengePercent = 50;
constexpr int kContentPercent = 50;
constexpr int kContentWithPowerGunPercent = 5;

PerRow<float> hitLength;

void mayEndChase(int shooter, int percent) {
    if (!players[shooter].human && games::percentChance(percent)) CCP_end_chase(shooter);
}

void hitEmptyHanded(int row) {
    PLAYERREC& victim = players[row];
    if (games::percentChance(kRevengePercent)) victim.CCPstate = CcpState::Hunt;
    mayEndChase(victim.lastHitBy, basicGun[victim.lastHitBy] ? kContentPercent : kContentWithPowerGunPercent);
    praiseHit(victim, kPraisePercent);
    tellPlayer(row, Speech::YouAreHit);
}

void lameCarrier(PLAYERREC& victim) {
    mayEndChase(victim.lastHitBy, kContentPercent);
    victim.speedLimit = kLamedSpeed;
}

void robCarrier(int row) {
    const int shooter = players[row].lastHitBy;
    if (!players[shooter].human) CCP_end_chase(shooter);
    sendAtom(HitAtom{{row, curGame}});
    EGG_drop(row);
    interruptPlayer(shooter, droppedEggLine(players[row]));
}

void startReaction(int row) {
    PLAYERREC& victim = players[row];
    const Reactions& choice = hitFromFront[row] ? kFromFront : kFromBehind;
    const bool high = victim.pos.z + kHighShot <= bullets[victim.lastHitBy].position().z;
    const Reaction& reaction = high ? choice.high[games::randomBelow(choice.high.size())] : choice.low;

    victim.startAnim(reaction.anim);
    victim.animSpeed = reaction.length * kAnimSpeedPerFrame;
    hitLength[row] = reaction.length;
}

void takeHit(int row) {
    PLAYERREC& victim = players[row];
    if (!victim.human) CCP_provoke(row);
    creditShooter(victim);
    if (!victim.carriesEgg()) {
        hitEmptyHanded(row);
    } else if (hitCostsEgg(victim)) {
        robCarrier(row);
    } else {
        lameCarrier(victim);
    }
    startReaction(row);
}

}  // namespace

void PLAYER_hit(int row) {
    PLAYERREC& player = players[row];
    if (takeStateChange(player)) {
        takeHit(row);
    } else if (player.animTime >= hitLength[row]) {
        player.state = PlayerState::Walking;
    } else {
        PLAYER_zone_change(row);
        ANIM_set_pose(player);
        PLAYER_follow_trackers_while_busy(row);
    }
}

void PLAYER_follow_trackers_while_busy(int row) {
    if (!players[row].human || !isTracking()) return;
    if (!ownFigureHidden[row]) headRec[row].el = headRec[row].rl = 0;
    PLAYER_follow_trackers(row);
}

}  // namespace vk7
