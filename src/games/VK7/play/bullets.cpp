// The life of a bullet of this pod. The basic gun's flies, and bursts into debris; the power gun's arrives at once.
#include "games/VK7/play/bullets.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/ballistics.h"
#include "games/VK7/play/bursts.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/play/strikes.h"
#include "games/VK7/scene/overlays.h"

namespace vk7 {
namespace {

// The sight grows with distance, so that perspective shrinks it only a little.
constexpr float kSightLeastSize = 2000;
constexpr float kSightDistancePerUnit = 30;
constexpr float kCloseRange = 10000;
constexpr Rgb kOrange{255, 100, 0};

constexpr float kPenetration = 100;  // a power shot ends inside what it was aimed at

Rgb sightColour(const Aim& aim) {
    if (game_mode[curGame] == GameMode::Lesson) return kRed;
    if (!aim.distance) return kYellow;
    return *aim.distance > kCloseRange ? kOrange : kRed;
}

void placeSight(int row) {
    const Aim aim = BULLET_aim(row, AimScope::OwnZone);
    const float size = std::trunc(aim.distance.value_or(kAimRange) / kSightDistancePerUnit + kSightLeastSize);
    ARENAOBJ& sight = sightObject[seatWatching(row)];
    sight.setPosition(aim.point);
    sight.setSize(size, size);
    sight.setColour(sightColour(aim));
    sight.send(PIX_UPDATE_ALL);
}

void waitAtGun(int row) {
    const bool justBack = takeTypeChange(bullets[row]);
    BULLET_reset(row);
    if (justBack && !basicGun[row]) BULLET_hide(row);
    if (!players[row].human) return;

    const int window = seatWatching(row);
    if (frameRendered || justBack) placeSight(row);
    if (justBack) sightObject[window].addTo(windowView[window]);
}

void fly(int row) {
    Bullet& bullet = bullets[row];
    if (takeTypeChange(bullet)) {
        const int window = seatWatching(row);
        BULLET_count_shot(row);
        if (players[row].human) sightObject[window].removeFrom(windowView[window]);
    }
    if (isLocalRow(row)) {
        bullet.setPosition(bullet.position() + bullet.velocity * frameTime);
        bullet.setRotation(orientation(headingOf(bullet.velocity), elevationOf(bullet.velocity)));
    }
    BULLET_hit(row);
}

void burst(int row) {
    Bullet& bullet = bullets[row];
    if (takeTypeChange(bullet)) {
        guruShot[curGame] = bullet.lastHit == HitKind::Player ? GuruShot::HitPlayer : GuruShot::Missed;
        STRIKE_apply(row);
        DEBRIS_start(row);
    } else if (!DEBRIS_move(row)) {
        DEBRIS_end(row);
        bullet.type = BulletType::Ready;
    }
}

void firePowerShot(int row) {
    Bullet& bullet = bullets[row];
    BULLET_sound_power_shot(row);

    const Aim aim = BULLET_aim(row, AimScope::AllZones);
    bullet.setPosition(aim.point + normalised(bullet.velocity) * (aim.distance ? kPenetration : 0));
    bullet.send(PIX_MODEL_ROTATION);
    bullet.prevType = BulletType::Flying;
    bullet.type = BulletType::Ready;
    bullet.reload = 0;
    BULLET_hit(row);
}

void explode(int row) {
    if (takeTypeChange(bullets[row])) {
        STRIKE_apply(row);
        EXPLOSION_start(row);
    } else if (!EXPLOSION_play(row, ExplosionPace::ByClock)) {
        BULLET_recharge(row);
    }
}

void BULLET_update_power(int row) {
    switch (bullets[row].type) {
        case BulletType::Ready: return waitAtGun(row);
        case BulletType::Flying: return firePowerShot(row);
        case BulletType::Striking: return explode(row);
        default: BULLET_bad_type();
    }
}

}  // namespace

void BULLET_update(int row) {
    if (!basicGun[row]) return BULLET_update_power(row);

    switch (bullets[row].type) {
        case BulletType::Ready: waitAtGun(row); break;
        case BulletType::Flying: fly(row); break;
        case BulletType::Striking: burst(row); break;
        default: BULLET_bad_type();
    }
    BULLET_present(row);
}

}  // namespace vk7
