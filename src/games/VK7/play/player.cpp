#include "games/VK7/play/player.h"

#include <algorithm>

#include "games/VK7/core/arena.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/ccp.h"
#include "games/VK7/play/collision.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/play/states.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/view.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr QRCVEC kStandingHead{0, 120, 1400};  // in the pod, in millimetres
constexpr float kPushBraking = 20000;

void colourScoreBoard(int row) {
    ARENAOBJ& board = scoreBoard(curGame, games::nth(Character::Sting, row));
    board.setPen(0, characterColours[players[row].character]);
    board.send();
}

void applyKnockBack(int row) {
    PLAYERREC& player = players[row];
    const float speed = length(player.pushVelocity);
    if (speed == 0) return;

    player.pushVelocity = player.pushVelocity * (std::max(0.0f, speed - kPushBraking * frameTime) / speed);
    player.pos += player.pushVelocity * frameTime;
    MOVE_separate_players(row);
    MOVE_collide(row);
}

void resumeWalking(int row) {
    PLAYERREC& player = players[row];
    player.startAnim(Anim::Still);
    player.lastFrame = 0;  // no foot has just landed

    for (const int window : seatsOf(curGame)) {
        player.part[Part::Root].viewState[window] = ViewState::Shown;
        if (basicGun[row]) bullets[row].viewState[window] = ViewState::Shown;
    }
    if (playStarted[curGame] && !demoRunning[curGame]) VIEW_set_mode(ViewMode::Head, row);

    PLAYER_zone_change(row);
    resortFigureAndBullet(row);
    bullets[row].reload = 0;
}

void walk(int row) {
    if (takeStateChange(players[row]) && players[row].state == PlayerState::Walking) resumeWalking(row);
    if (players[row].human) {
        PLAYER_state(row);
    } else {
        CCP_process(row);
    }
}

}  // namespace

bool checkPlayerRow(int row) {
    if (row >= kRows) pc::print("update Player id > 3 \n");
    return row < kRows;
}

void PLAYER_init_figure(int row) {
    PLAYERREC& player = players[row];
    FIGURE_init(player, slots::figure(row));
    player.prevState = player.state;
    player.throttle = 0;

    playerZone[row] = Zone::Centre;
    lastZone[row] = Zone::None;
    prevPos[row] = player.pos;

    colourScoreBoard(row);
    BULLET_init(row);
    PLAYER_init_tunnel(row);
    PLAYER_init_controls(row);
    PLAYER_init_heartbeat(row);
    CCP_init(row);
    if (isSeated(row)) SIGHT_init(seatWatching(row));
}

void PLAYER_place_start(int row) { PLAYER_place_at(row, siteRow(row)); }

void PLAYER_place_at(int row, int startPoint) {
    headPrev[row] = kStandingHead;
    prevPos[row] = players[row].pos = kStartPoints[startPoint];
    PLAYER_face_centre(row);
    CCP_look_ahead(row);
}

void PLAYER_face_centre(int row) {
    players[row].heading = headingOf(-players[row].pos);
    PLAYER_set_heading(row);
}

void PLAYER_update(int row) {
    if (!checkPlayerRow(row)) return;

    players[row].hitTimer += frameTime;
    if (isLocalRow(row)) applyKnockBack(row);

    switch (players[row].state) {
        case PlayerState::Fallen: return PLAYER_fall(row);
        case PlayerState::ClimbingBack: return PLAYER_reenter(row);
        case PlayerState::Hit: return PLAYER_hit(row);
        case PlayerState::Delivering: return EGG_deliver(row);
        case PlayerState::PickingUp: return PLAYER_get_egg(row);
        default: return walk(row);
    }
}

}  // namespace vk7
