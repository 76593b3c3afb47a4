#include "games/VK7/shows/trainee.h"

#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/collision.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/player.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/input.h"

namespace vk7 {
namespace {

constexpr QRCVEC kStart{-8000, -8000, kRootHeight};
constexpr float kStartHeading = kPi / 2;  // towards the guide
constexpr float kFence = 14000;
constexpr float kWalkPromptDelay = 5;

PerSlot<float> walkIdleTime{};

void promptIfIdle(int slot) {
    walkIdleTime[slot] = walkDown(slot) ? 0 : walkIdleTime[slot] + frameTime;
    if (walkIdleTime[slot] <= kWalkPromptDelay) return;
    const QRCVEC guide = players[firstRowOf(slot) + 1].part[Part::Head].position();
    if (SOUND_announce_3d(slot, Speech::HoldTheWalkButton, guide)) walkIdleTime[slot] = 0;
}

void walk(int slot) {
    const int row = firstRowOf(slot);
    PLAYERREC& trainee = players[row];
    if (!isWalk(trainee.anim)) trainee.animTime = 0;
    trainee.anim = walkAnimOf(trainee);

    PLAYER_work_throttle(row, walkDown(slot));
    trainee.pos += PLAYER_walk_direction(row) * trainee.speedLimit * trainee.throttle * frameTime;
    MOVE_separate_players(row);
    MOVE_collide(row);
    prevPos[row] = trainee.pos;
}

void stand(int slot) {
    const int row = firstRowOf(slot);
    QRCVEC& pos = players[row].pos;
    pos.x = std::clamp(pos.x, -kFence, kFence);
    pos.y = std::clamp(pos.y, -kFence, kFence);
    PLAYER_settle(row, zoneBoxes[slot][Zone::Centre][0].centre.z);
    PLAYER_footstep(row);
    ANIM_set_pose(players[row]);
}

void look(int row) {
    headRec[row].rl = 0;
    PLAYER_follow_head(row);
}

}  // namespace

void TRAINEE_setup(int slot, Character character) {
    const int row = firstRowOf(slot);
    PLAYERREC& trainee = players[row];
    trainee.character = character;
    trainee.human = true;
    PLAYER_init_figure(row);
    trainee.pos = prevPos[row] = kStart;
    trainee.heading = kStartHeading;
    playerZone[row] = Zone::Centre;
    playerScore[row] = 0;
    walkIdleTime[slot] = 0;
    ANIM_set_pose(trainee);

    if (isTracking()) INPUT_tracker(row);  // in a shared game the second seat has been another row until now
    PLAYER_set_heading(row);
    VIEW_set_mode(ViewMode::FlyToHead, row);
}

void TRAINEE_update(int slot, Freedom freedom) {
    const int row = firstRowOf(slot);
    if (freedom >= Freedom::Fire && triggerDown(slot) && bullets[row].type == BulletType::Ready) {
        bullets[row].type = BulletType::Flying;
    }
    if (freedom >= Freedom::Walk) {
        promptIfIdle(slot);
        walk(slot);
    }
    stand(slot);
    look(row);
    if (freedom >= Freedom::Aim) ARM_pose(row);
}

float TRAINEE_bearing(int slot, QRCVEC point) {
    const PLAYERREC& trainee = players[firstRowOf(slot)];
    return ANGLE_wrap(headingOf(point - trainee.pos) - trainee.heading);
}

bool TRAINEE_turn_to(int slot, QRCVEC point, float rate) {
    PLAYERREC& trainee = players[firstRowOf(slot)];
    const float wanted = headingOf(point - trainee.pos);
    trainee.heading = ANGLE_turn_towards(wanted, trainee.heading, rate);
    PLAYER_set_heading(firstRowOf(slot));
    return trainee.heading == wanted;
}

void TRAINEE_walk_to(int slot, QRCVEC point, float speed) {
    QRCVEC& pos = players[firstRowOf(slot)].pos;
    pos += facing(headingOf(point - pos)) * speed * frameTime;
    prevPos[firstRowOf(slot)] = pos;
}

}  // namespace vk7
