#include "games/VK7/watch/received_players.h"

#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/defs/animations.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/bursts.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/watch/director.h"
#include "games/VK7/watch/watched.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

constexpr int kLeadThatCounts = 200;  // points

constexpr int kMeetingRemarkPercent = 30;
constexpr float kWatchedExplosionSize = 500;
// The spectator sounds each step two frames after the pod's own kRightStepFrame and kLeftStepFrame.
constexpr int kRightFootFrame = kRightStepFrame + 2, kLeftFootFrame = kLeftStepFrame + 2;

PerRow<int> lastSoundedFrame{};

void turnToLeader() {
    const int leader = WATCH_top_scorer();
    if (playerScore[leader] > playerScore[watchedPlayer] + kLeadThatCounts) watchedPlayer = leader;
    if (!isSharedGame()) watchedPlayer = 0;  // a computer player is never the star
    if (playStarted[0]) WATCH_camera_choose();
}

void onZoneEntered(int row) {
    if (row == watchedPlayer) return turnToLeader();
    if (playerZone[row] == playerZone[watchedPlayer] && games::percentChance(kMeetingRemarkPercent) && playStarted[0]) {
        SOUND_announce(kAudienceSeat, Speech::OpponentNear);
    }
}

void playAt(Sound sound, Volume volume, QRCVEC position, float range = kArenaRange) {
    SOUND_play_3d(kAudienceCard, sound, kAnyChannel, volumes[volume], position, range);
}

void soundFootsteps(int row) {
    const PLAYERREC& player = players[row];
    const int frame = player.frame();
    if (frame != lastSoundedFrame[row] && isWalk(player.anim)) {
        const auto step = [&](Sound sound, int foot) {
            playAt(sound, Volume::Step, player.part[foot].position(), kStepRange);
        };
        if (frame == kRightFootFrame) step(Sound::RightStep, Part::RightFoot);
        if (frame == kLeftFootFrame) step(Sound::LeftStep, Part::LeftFoot);
    }
    lastSoundedFrame[row] = frame;
}

void soundImpact(const Bullet& bullet) {
    switch (bullet.lastHit) {
        case HitKind::Floor:
        case HitKind::Object:
            return playAt(games::randomOf(Sound::Impact1, kImpacts), Volume::HitObject, bullet.position());
        case HitKind::Wyvorn:
            wyvorns[0].state = PlayerState::Walking;
            wyvornHitCry[0] = true;
            return playAt(games::randomOf(Sound::Impact1, kImpacts), Volume::HitPlayer,
                          players[bullet.hitPlayer].part[Part::Head].position());
        case HitKind::Player:
        case HitKind::KnockOut:
        case HitKind::Nothing: return;
    }
}

}  // namespace

void WATCH_update_players() {
    // A pod books a remote player's hits and steps itself; here only the pods' own counts are believed.
    const auto scores = playerScore;
    for (const int row : rowsOf(0)) {
        PLAYER_update_remote(row);
        BULLET_process(row);
    }
    playerScore = scores;
}

void WATCH_zone_change(int row) {
    PLAYER_locate(row);
    if (playerZone[row] == lastZone[row]) return;
    if (game_mode[0] == GameMode::Play) onZoneEntered(row);
    resortFigure(row);
    lastZone[row] = playerZone[row];
}

void WATCH_player_sound(int row) {
    if (!playStarted[0]) return;
    soundFootsteps(row);
    PLAYER_beat_heart(row);
}

void WATCH_bullet_update(int row) {
    Bullet& bullet = bullets[row];
    const bool entering = takeTypeChange(bullet);
    switch (bullet.type) {
        case BulletType::Ready: BULLET_hide(row); return BULLET_reset(row);
        case BulletType::Flying: return BULLET_sound_power_shot(row);
        case BulletType::Striking:
            if (entering) {
                soundImpact(bullet);
                EXPLOSION_start(row, kWatchedExplosionSize);
            } else if (!EXPLOSION_play(row, ExplosionPace::ByPass)) {
                BULLET_recharge(row);
            }
    }
}

}  // namespace vk7
