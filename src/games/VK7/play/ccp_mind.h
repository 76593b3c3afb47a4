// What a computer player has in mind, and the moves that its behaviours share.
#pragma once

#include "games/VK7/core/player.h"
#include "games/VK7/play/seating.h"

namespace vk7 {

struct CcpMind {
    float timer = 0;       // seconds that the present hunt has lasted
    bool engaged = false;  // it is out to shoot its opponent
    bool hitFlag = false;  // it has been hit, and not yet reacted
    bool canReact = true;  // to the opponent's shot
    float holdTime = 0;    // seconds in a kneeling or standing aim

    float lookYaw = 0;  // the head leads, and the body follows
    float gunYaw = 0;
    float gunPitch = 0;
    QRCVEC aimPoint{};  // where it takes its gun to be; this trails the real one, which spoils its aim on the run
};

// One computer player, for the length of a pass.
struct Ccp {
    explicit Ccp(int row);

    int row;
    PLAYERREC& self;
    const PLAYERREC& opponent;
    CcpMind& mind;

    bool skilled() const { return ccpSkill[curGame] != 0; }
    QRCVEC toOpponent() const { return opponent.pos - self.pos; }

    // Breaks off for a stance, after which it carries on as before.
    void pauseFor(CcpState stance) {
        self.ccpSavedState = self.CCPstate;
        self.CCPstate = stance;
    }

    void turnLook(float yaw, float rate);
    void followLook(float rate);
    bool bodyKeepsUp() const;  // with the head

    void trailAimPoint(float rate);
    void swingGun(QRCVEC direction, float yawRate, float pitchRate);

    void poseHead();
};

void CCP_walk(Ccp& ccp);  // Hunt, GoToNest and GoHome
void CCP_kneel(Ccp& ccp);
void CCP_fire(Ccp& ccp);
void CCP_gesture(Ccp& ccp);

void CCP_update_gun(Ccp& ccp);  // after the pose: points the forearm and the hand

// Shoots, kneels or stops to aim, if the moment is right.
void CCP_consider_shot(Ccp& ccp);

inline constexpr float kCcpHuntSeconds = 15;

}  // namespace vk7
