#include "games/VK7/play/gun.h"

#include "games/VK7/core/fatal.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/ballistics.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/bursts.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/graphics.h"

namespace vk7 {
namespace {

constexpr float kMuzzleSpeed = 30000;

// One that has only just come back has not been put there yet and, if it is the other pod's, still has its debris out.
bool isAtMuzzle(const Bullet& bullet) {
    return bullet.type == BulletType::Ready && bullet.prevType == BulletType::Ready;
}

}  // namespace

void BULLET_init(int row) {
    Bullet& bullet = bullets[row];
    bullet = {};
    bullet.reset(slots::bullet(row), objectModels[Model::Bullet], priority::kUnsorted);
    bullet.setPen(0, kRed);
    bullet.setPen(1, kPlayerColours[siteRow(row)]);
    bullet.setPen(2, kBulletBrown);
    bullet.setPosition(players[row].part[Part::GunHand].position());
    bullet.send();

    basicGun[row] = true;
    bulletDirty[row] = true;
    bulletZone[row] = Zone::Centre;
    bulletOut[row] = false;
    bulletVoice[row] = {};
    hitFromFront[row] = false;
    DEBRIS_init(row);
}

void BULLET_reset(int row) {
    const PARTOBJ& hand = players[row].part[Part::GunHand];
    Bullet& bullet = bullets[row];
    bullet.setRotation(hand.rotation());
    bullet.setPosition(hand.toWorld(kMuzzle));
    bullet.velocity = hand.forward() * kMuzzleSpeed;
    bullet.reload += frameTime;

    if (playerZone[row] != bulletZone[row] || bulletOut[row]) bulletDirty[row] = true;
    bulletZone[row] = playerZone[row];
    bulletOut[row] = false;
}

bool BULLET_award_power_gun(int slot, int row) {
    const bool earned = playerScore[row] >= powerGunScore(advancedGame[slot]);
    if (!earned || !basicGun[row] || !isAtMuzzle(bullets[row])) return false;

    PARTOBJ& hand = players[row].part[Part::GunHand];
    hand.setId(objectModels[Model::PowerGun]);
    hand.send(PIX_UPDATE_ALL);
    withdrawFromSlot(bullets[row], slot);
    basicGun[row] = false;
    return true;
}

void BULLET_fire(int row) {
    if (isAtMuzzle(bullets[row])) bullets[row].type = BulletType::Flying;
}

void BULLET_count_shot(int row) {
    ++shotCount[row];
    ++shotsFired[row];
}

void BULLET_sound_power_shot(int row) {
    BULLET_count_shot(row);
    shotSoundCount[row] = shotCount[row];
    SOUND_game_3d(curGame, Sound::PowerShot, volumes[Volume::Bullet], bullets[row].position());
}

void BULLET_show(int row) {
    bullets[row].setViewStates(ViewState::Shown);
    bullets[row].addTo(viewsOf(curGame));
}

void BULLET_hide(int row) { withdrawFromSlot(bullets[row], curGame); }

void BULLET_present(int row) {
    Bullet& bullet = bullets[row];
    bullet.send(PIX_MODEL_ROTATION | PIX_MODEL_POSITION);
    if (std::exchange(shotSoundCount[row], shotCount[row]) != shotCount[row]) {
        bulletVoice[row] = SOUND_game_3d(curGame, Sound::Shot, volumes[Volume::Bullet], bullet.position());
    }
    bulletVoice[row].moveTo(bullet.position());
}

void BULLET_recharge(int row) {
    BULLET_reset(row);
    BULLET_hide(row);
    bullets[row].type = BulletType::Ready;
    bullets[row].reload = kReloadSeconds;
}

void BULLET_bad_type() { VK7_fatal_exit("Error!! Bullet type invalid!!\n"); }

}  // namespace vk7
