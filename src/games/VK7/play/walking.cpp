// What the joystick and the two trackers make a person's figure do.
#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/views.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/collision.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/reminders.h"
#include "games/VK7/play/sprint.h"
#include "games/VK7/play/states.h"
#include "games/VK7/scene/figure.h"

namespace vk7 {
namespace {

constexpr float kReverseElevation = 0.78f;  // a gun raised above this walks backwards
constexpr float kThrottleRate = 1;
constexpr float kCoastRate = 2;
constexpr float kAnimSpeedFlatOut = 1.36f;
constexpr float kRampFactor = 0.7f;

constexpr float kBodyTurnRate = kPi;
constexpr float kNudgeRate = kPi / 10;
constexpr float kCentreCorner = 15000;  // on each axis

// Ducking, by how many millimetres the head has come down.
constexpr float kDuckThreshold = 200;
constexpr float kDuckUpright = 150;
constexpr float kDuckFramesPerMillimetre = 16.0f / 150;

PerRow<Sprint> sprints;
PerRow<Reminders> reminders;

void stride(int row, float speedFactor) {
    PLAYERREC& player = players[row];
    const bool ducked = player.anim == Anim::Kneel && player.frame() > 0;
    if (ducked) player.throttle = 0;

    const float slope = isRamp(playerZone[row]) ? kRampFactor : 1;
    const float distance = player.speedLimit * speedFactor * player.throttle * slope * frameTime;
    player.pos += PLAYER_walk_direction(row) * distance + QRCVEC{walkX[row], walkY[row], 0};
    if (distance != 0 || player.anim != Anim::Kneel) player.anim = walkAnimOf(player);
}

void duck(int row) {
    PLAYERREC& player = players[row];
    const float drop = standHeight[row] - headRec[row].z;
    if (drop > kDuckThreshold) {
        player.anim = Anim::Kneel;
        player.animTime = std::min((drop - kDuckUpright) * kDuckFramesPerMillimetre, float{kKneelLowestFrame});
    } else if (player.prevAnim == Anim::Kneel) {
        player.startAnim(player.anim);
    }
}

void pose(int row) {
    const bool tracked = isTracking() && playStarted[curGame];
    if (tracked) duck(row);
    ANIM_set_pose(players[row]);
    if (tracked) PLAYER_follow_trackers(row);
}

// Turns the whole pod, so that the player need not turn in it.
void nudgeTowards(int row, QRCVEC point) {
    PLAYERREC& player = players[row];
    player.heading = ANGLE_turn_towards(headingOf(point - player.pos), player.heading, kNudgeRate);
    PLAYER_set_heading(row);
}

void turnFromObstacle(int row) {
    const PLAYERREC& player = players[row];
    const int zone = playerZone[row];
    const ObjectKind obstacle = arenaObjects[curGame][zone][player.object].kind;
    const bool wall = obstacle == ObjectKind::Wall && !isRampZone(zone);

    if (wall) {
        nudgeTowards(row, zoneBoxes[curGame][zone][0].centre);
    } else if (obstacle == ObjectKind::Delivery) {
        const auto outwards = [](float along) { return along < 0 ? -kCentreCorner : kCentreCorner; };
        nudgeTowards(row, {outwards(player.pos.x), outwards(player.pos.y), 0});
    }
    reminders[row].aboutWall(row, wall);
}

}  // namespace

void PLAYER_init_controls(int row) {
    sprints[row] = {};
    reminders[row] = {};

    // Setting up a computer opponent must not fill the gauge of the other seat's game.
    const int seat = seatOfRow(row);
    if (rowOfSeat(seat) == row) gauge[seat] = 1;
}

void PLAYER_state(int row) {
    const int seat = seatOfRow(row);
    GAUGE_draw(seat);

    const float speedFactor = sprints[row].update(seat, walkDown(seat));
    PLAYER_work_throttle(row, walkDown(seat));
    Reminders::aboutWalking(row, sprints[row]);
    stride(row, speedFactor);

    if (triggerDown(seat) && bullets[row].reload > kReloadSeconds) BULLET_fire(row);
    reminders[row].aboutFiring(row);

    MOVE_separate_players(row);
    MOVE_collide(row);
    PLAYER_zone_change(row);

    pose(row);
    PLAYER_sounds(row);
    if (players[row].onSpecial && players[row].object != kTouchingPlayer) turnFromObstacle(row);
}

void PLAYER_work_throttle(int row, bool walkHeld) {
    PLAYERREC& player = players[row];
    const float flatOut = handRec[row].el > kReverseElevation ? -1 : 1;
    player.throttle = walkHeld ? VALUE_step_towards(flatOut, player.throttle, kThrottleRate)
                               : VALUE_step_towards(0, player.throttle, kCoastRate);
    player.animSpeed = player.throttle * kAnimSpeedFlatOut * player.speedLimit / kTopWalkingSpeed;
    regainSpeed(player);
}

QRCVEC PLAYER_walk_direction(int row) { return facing(ANGLE_bisect(players[row].heading, handRec[row].az)); }

void PLAYER_follow_head(int row) {
    HEAD_pose(row);
    players[row].heading = ANGLE_turn_towards(headRec[row].az, players[row].heading, kBodyTurnRate);
}

void PLAYER_follow_trackers(int row) {
    PLAYER_follow_head(row);
    if (ownFigureHidden[row]) ARM_pose(row);
}

}  // namespace vk7
