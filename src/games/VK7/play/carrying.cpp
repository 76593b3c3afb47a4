// The two ends of a raid: stooping for an egg, and handing it in at the centre.
#include "games/VK7/core/atoms.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/scoring.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/play/states.h"
#include "games/VK7/scene/figure.h"

namespace vk7 {
namespace {

constexpr float kStoopAnimSpeed = 1.4f;

// The announcer explains the raid until the player has an egg or two to his name.
bool needsCoaching(int row) { return playerScore[row] < (advancedGame[curGame] ? 1 : 2) * kPointsPerEgg; }

void startStoop(int row) {
    players[row].startAnim(Anim::GetEgg);
    players[row].animSpeed = kStoopAnimSpeed;
    playerScore[row] += points::kPickUp;
}

void walkOffWithEgg(int row) {
    PLAYERREC& player = players[row];
    if (needsCoaching(row)) {
        tellPlayer(row, Speech::TakeItHome);
    } else if (player.egg == EggKind::Golden) {
        tellPlayer(row, Speech::GoldenEgg);
    }
    player.startAnim(Anim::EggWalk);
    player.state = PlayerState::Walking;
    player.CCPstate = CcpState::GoHome;
}

void cheerDelivery(int row) {
    const int first = firstRowOf(curGame);
    soundForPlayer(row, Sound::EggDelivered);
    if (needsCoaching(row)) {
        tellPlayer(row, Speech::FetchAnother);
    } else if (playerScore[first] / kPointsPerEgg > playerScore[opponentOf(first)] / kPointsPerEgg) {
        tellPlayer(row, Speech::KeepThemComing);
    }
}

}  // namespace

void PLAYER_get_egg(int row) {
    PLAYERREC& player = players[row];
    if (takeStateChange(player)) {
        startStoop(row);
    } else if (player.atNewFrame()) {
        if (player.frame() >= kGraspEggFrame && !player.carriesEgg()) {
            EGG_pick_up(row);
        } else if (player.frame() >= kGetEggEndFrame) {
            walkOffWithEgg(row);
        }
    }
    ANIM_set_pose(player);
    PLAYER_follow_trackers_while_busy(row);
}

void EGG_deliver(int row) {
    takeStateChange(players[row]);
    sendAtom(EggDeliveredAtom{{row, curGame}});
    cheerDelivery(row);
    EGG_on_delivered(row);
    ccpNestZone[row] = Zone::None;
    EGG_choose_target();
}

void EGG_on_delivered(int row) {
    PLAYERREC& player = players[row];
    FIGURE_empty_hand(row);
    playerScore[row] += player.egg == EggKind::Golden ? points::kGoldenDelivery : points::kDelivery;
    player.egg = EggKind::None;
    player.state = PlayerState::Walking;
    player.CCPstate = CcpState::GoToNest;
}

}  // namespace vk7
