#include "games/VK7/play/strikes.h"

#include "games/VK7/core/edition.h"
#include "games/VK7/core/link.h"
#include "games/VK7/play/body_sounds.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/play/scoring.h"
#include "games/VK7/play/seating.h"
#include "games/shared/chance.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr float kKnockBack = 0.5f;  // of the bullet's speed
constexpr float kHitLift = 600;

// The first hit opens a window of so many seconds, and so many more within it knock the victim out.
struct KnockOutRule {
    float window;
    int furtherHits;
    bool eachHitRenewsWindow;
};
constexpr KnockOutRule kBasicRule{2, 1, false};
constexpr KnockOutRule kPowerRule{1.5f, 8, true};

void soundImpact(int row, Volume volume) {
    const Sound impact = games::randomOf(Sound::Impact1, kImpacts);
    bulletVoice[row] = SOUND_game_3d(curGame, impact, volumes[volume], bullets[row].position());
}

void strikeScenery(int row) {
    const HitKind what = bullets[row].lastHit;
    if (what == HitKind::Floor || what == HitKind::Object) {
        soundImpact(row, Volume::HitObject);
    } else if (what != HitKind::Nothing) {
        pc::print("Error in bullet lastHit field\n");
    }
}

void strikeWyvorn(int row) {
    wyvorns[curGame].state = PlayerState::Walking;
    wyvornHitCry[curGame] = true;
    soundImpact(row, Volume::HitPlayer);
}

void noteDirection(const Bullet& bullet) {
    hitFromFront[bullet.hitPlayer] = dot(bullet.forward(), players[bullet.hitPlayer].part[Part::Root].forward()) <= 0;
}

// False if the victim has fallen in the meantime.
bool knockBack(int row) {
    const Bullet& bullet = bullets[row];
    PLAYERREC& victim = players[bullet.hitPlayer];
    if (victim.state == PlayerState::Fallen) return false;

    victim.state = PlayerState::Hit;
    victim.lastHitBy = row;
    victim.pushVelocity = QRCVEC{bullet.velocity.x, bullet.velocity.y, 0} * kKnockBack;
    victim.vz = kHitLift;
    return true;
}

// True if this hit is one too many.
bool countHit(PLAYERREC& victim, const KnockOutRule& rule) {
    if (victim.hitTimer >= rule.window) {
        victim.hitCount = 0;
        victim.hitTimer = 0;
        return false;
    }
    if (++victim.hitCount >= rule.furtherHits) return true;
    if (rule.eachHitRenewsWindow) victim.hitTimer = 0;
    return false;
}

void knockOut(PLAYERREC& victim) {
    victim.state = PlayerState::Fallen;
    victim.hitCount = 0;
}

Speech knockOutPraise(const PLAYERREC& victim) {
    return isFemale(victim.character) ? Speech::KnockedHerOut : Speech::KnockedHimOut;
}

void strikeWithBasicGun(int row) {
    Bullet& bullet = bullets[row];
    PLAYERREC& victim = players[bullet.hitPlayer];
    bulletVoice[row] = PLAYER_cry(bullet.hitPlayer);
    knockBack(row);
    if (game_mode[curGame] == GameMode::Lesson || !countHit(victim, kBasicRule)) return;

    knockOut(victim);
    bullet.lastHit = HitKind::KnockOut;
    if (isSharedGame()) interruptPlayer(bullet.hitPlayer, Speech::KnockedOut);
    interruptPlayer(row, knockOutPraise(victim));
}

void strikeWithPowerGun(int row) {
    Bullet& bullet = bullets[row];
    PLAYERREC& victim = players[bullet.hitPlayer];
    if (knockBack(row)) victim.prevState = PlayerState::Walking;  // every hit starts the reaction afresh
    if (!countHit(victim, kPowerRule)) return;

    knockOut(victim);
    bullet.lastHit = HitKind::KnockOut;
    tellPlayer(bullet.hitPlayer, Speech::KnockedOut);
    tellPlayer(row, knockOutPraise(victim));
}

void replayPlayerHit(int row) {
    const Bullet& bullet = bullets[row];
    bulletVoice[row] = PLAYER_cry(bullet.hitPlayer);
    noteDirection(bullet);
    if (isLocalRow(bullet.hitPlayer) && !edition.spectator) knockBack(row);
    if (bullet.lastHit != HitKind::KnockOut) return;

    PLAYERREC& victim = players[bullet.hitPlayer];
    interruptPlayer(bullet.hitPlayer, Speech::KnockedOut);
    knockOut(victim);
    victim.lastHitBy = row;
    victim.hitTimer = 0;
}

}  // namespace

void STRIKE_apply(int row) {
    switch (bullets[row].lastHit) {
        case HitKind::Player:
            noteDirection(bullets[row]);
            return basicGun[row] ? strikeWithBasicGun(row) : strikeWithPowerGun(row);
        case HitKind::Wyvorn: playerScore[row] += points::kWyvornHit; return strikeWyvorn(row);
        default: return strikeScenery(row);
    }
}

void STRIKE_replay(int row) {
    switch (bullets[row].lastHit) {
        case HitKind::Player:
        case HitKind::KnockOut: return replayPlayerHit(row);
        case HitKind::Wyvorn:  // a basic gun's hit counts where the creature is run, and is shown to the audience
            if (runsTheGame() || !basicGun[row] || edition.spectator) strikeWyvorn(row);
            return;
        default: return strikeScenery(row);
    }
}

}  // namespace vk7
