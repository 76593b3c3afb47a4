// A player of the other pod is never moved here: he is posed as reported, and his sounds and scores are replayed.
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/egg_drop.h"
#include "games/VK7/play/praise.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/scoring.h"
#include "games/VK7/play/states.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/view.h"

namespace vk7 {
namespace {

constexpr int kPraisePercent = 50;

void REMOTE_zone(int row) {
    if (hooks.remoteZone) return hooks.remoteZone(row);

    PLAYER_locate(row);
    if (std::exchange(lastZone[row], playerZone[row]) == playerZone[row]) return;
    resortFigure(row);
    if (!playStarted[curGame]) return;
    for (int seated = 0; seated < kSeats; ++seated) {
        if (playerZone[seated] == playerZone[row]) tellPlayer(seated, Speech::OpponentNear);
    }
}

void REMOTE_pose(int row) {
    ANIM_set_pose(players[row]);
    REMOTE_zone(row);
    if (players[row].human) {  // no trackers are reported for a computer player
        HEAD_pose(row);
        ARM_pose(row);
    }
    (hooks.remoteSounds ? hooks.remoteSounds : PLAYER_sounds)(row);
}

void REMOTE_fall(int row) {
    ANIM_set_pose(players[row]);
    if (!takeStateChange(players[row])) resortFigureAndBullet(row);
}

void REMOTE_reenter(int row) {
    if (takeStateChange(players[row])) return resortFigureAndBullet(row);
    PLAYER_cry_on_stumble(row);
    REMOTE_zone(row);
    ANIM_set_pose(players[row]);
}

void bookHit(const PLAYERREC& victim) {
    creditShooter(victim);
    if (!victim.carriesEgg()) praiseHit(victim, kPraisePercent);
    if (hitCostsEgg(victim)) tellPlayer(victim.lastHitBy, droppedEggLine(victim));
}

void REMOTE_hit(int row) {
    if (takeStateChange(players[row])) return bookHit(players[row]);
    REMOTE_zone(row);
    ANIM_set_pose(players[row]);
}

void resumeWalking(int row) {
    players[row].part[Part::Root].setViewStates(ViewState::Shown);
    if (basicGun[row]) bullets[row].setViewStates(ViewState::Shown);
    if (!edition.spectator) VIEW_set_mode(ViewMode::Head, row);  // there the views are the cameras
    REMOTE_zone(row);
    resortFigureAndBullet(row);
    bullets[row].reload = 0;
}

}  // namespace

void PLAYER_update_remote(int row) {
    if (!checkPlayerRow(row)) return;

    PLAYERREC& player = players[row];
    player.hitTimer += frameTime;
    if (player.state == PlayerState::Dying && hooks.remoteDying) return hooks.remoteDying(row);

    switch (player.state) {
        case PlayerState::Fallen: return REMOTE_fall(row);
        case PlayerState::ClimbingBack: return REMOTE_reenter(row);
        case PlayerState::Hit: return REMOTE_hit(row);
        default:
            if (takeStateChange(player) && player.state == PlayerState::Walking) resumeWalking(row);
            return REMOTE_pose(row);
    }
}

void PLAYER_on_hit(int row) {
    EGG_drop(row);
    tellPlayer(players[row].lastHitBy, droppedEggLine(players[row]));
}

}  // namespace vk7
