// A player who steps into a pit, or is knocked out, spends a second in a tunnel far outside the arena, and then
// stumbles back in somewhere else.
#include <algorithm>

#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/bounds.h"
#include "games/VK7/play/ccp.h"
#include "games/VK7/play/collision.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/pits.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/play/states.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/graphics.h"

namespace vk7 {
namespace {

constexpr float kFarAway = 1e8f;
constexpr PerRow<QRCVEC> kLimboPoints{{
    {300000, kFarAway, kFarAway},
    {100000, kFarAway, kFarAway},
    {-100000, kFarAway, kFarAway},
    {-300000, kFarAway, kFarAway},
}};

constexpr QRCVEC kParkedTunnel{0, 144000, kRootHeight};  // from the limbo point
constexpr QRCVEC kTunnelVelocity{0, -150000, 0};
constexpr float kFallSeconds = 1;

constexpr float kStumbleAnimSpeed = 1.6f;
constexpr float kStumbleLeap = 1500;  // upwards
constexpr float kStumbleSpeed = 3500;

PerRow<PARTOBJ> fallObject;
PerRow<int> fallZone;  // an index of kReturnPoints
PerRow<float> fallTime;

void enterTunnel(int row) {
    PLAYERREC& player = players[row];
    const int seat = seatWatching(row);
    tellPlayer(row, Speech::Falling);
    SOUND_play_2d(cardOfSeat(seat), Sound::Fall, kAnyChannel, volumes[Volume::Fall]);

    fallZone[row] = playerExitFrom(player.pos);
    fallTime[row] = 0;
    player.pos = kLimboPoints[row];
    player.heading = 0;
    player.startAnim(Anim::Still);
    ANIM_set_pose(player);

    fallObject[row].setPosition(kLimboPoints[row] + kUp * kParkedTunnel.z);
    fallObject[row].send(PIX_UPDATE_ALL);
    fallObject[row].addTo(windowView[seat]);
}

bool isCrowded(QRCVEC point, int row) {
    return std::ranges::any_of(
        rowsOf(curGame), [&](int other) { return other != row && personalSpace(players[other]).encloses(point); });
}

QRCVEC freeReturnPoint(int row) {
    for (int step = 0; step < kPitExits; ++step) {
        const QRCVEC point = kReturnPoints[(fallZone[row] + step) % kPitExits];
        if (!isCrowded(point, row)) return point;
    }
    return kReturnPoints[fallZone[row]];
}

void leaveTunnel(int row) {
    PLAYERREC& player = players[row];
    player.pos = freeReturnPoint(row);
    PLAYER_face_centre(row);
    CCP_look_ahead(row);
    PLAYER_zone_change(row);
    ANIM_set_pose(player);
    resortFigureAndBullet(row);
    fallObject[row].removeFrom(windowView[seatWatching(row)]);
    player.state = PlayerState::ClimbingBack;
}

void startStumble(PLAYERREC& player) {
    player.startAnim(Anim::Stumble);
    player.animSpeed = kStumbleAnimSpeed;
    player.throttle = 0;
    player.vz = kStumbleLeap;
}

}  // namespace

void PLAYER_init_tunnel(int row) {
    PARTOBJ& tunnel = fallObject[row];
    tunnel.reset(slots::overlay(curGame, slots::kFallTunnels + row), objectModels[Model::Tunnel]);
    tunnel.setPosition(kLimboPoints[row] + kParkedTunnel);
    tunnel.send();
}

void PLAYER_fall(int row) {
    if (takeStateChange(players[row])) return enterTunnel(row);

    PARTOBJ& tunnel = fallObject[row];
    tunnel.setPosition(tunnel.position() + kTunnelVelocity * frameTime);
    tunnel.send(PIX_UPDATE_ALL);
    fallTime[row] += frameTime;
    if (fallTime[row] > kFallSeconds) leaveTunnel(row);
}

void PLAYER_cry_on_stumble(int row) {
    if (players[row].atNewFrame() && players[row].frame() == kStumbleCryFrame) PLAYER_cry(row);
}

void PLAYER_reenter(int row) {
    PLAYERREC& player = players[row];
    if (takeStateChange(player)) startStumble(player);
    PLAYER_cry_on_stumble(row);

    if (player.animTime < kStumbleStopFrame) player.pos += facing(player.heading) * (kStumbleSpeed * frameTime);
    MOVE_separate_players(row);
    if (player.animTime >= kStumbleEndFrame) {
        player.state = PlayerState::Walking;
        return;
    }
    PLAYER_face_centre(row);
    PLAYER_zone_change(row);
    ANIM_set_pose(player);
}

}  // namespace vk7
