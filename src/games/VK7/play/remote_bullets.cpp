// A bullet of the other pod. Its type, its position and what it struck arrive each pass; only the effects are ours.
#include <algorithm>

#include "games/VK7/core/edition.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/bursts.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/strikes.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr float kPulseRate = 512;  // levels a second
constexpr int kBrightest = 255;

PerRow<int> penDirection{1, 1, 1, 1};

// Between red and white. False for a row that has no bullet.
bool BULLET_pulse_pen(int row) {
    if (row >= kRows) {
        pc::print("Bullet pulse id > 3 (%d)         \n", row);
        return false;
    }
    Bullet& bullet = bullets[row];
    const PIXCOL pen = bullet.model.pen[0];
    const int step = static_cast<int>(kPulseRate * frameTime) * penDirection[row];
    const auto level = static_cast<UINT8>(std::clamp(pen.green + step, 0, kBrightest));
    if (level == kBrightest) penDirection[row] = -1;
    if (level == 0) penDirection[row] = 1;

    bullet.setPen(0, {pen.red, level, level});
    bullet.send();
    return true;
}

void replayReady(int row) {
    if (takeTypeChange(bullets[row])) DEBRIS_end(row);
    BULLET_reset(row);
}

void replayFlight(int row) {
    Bullet& bullet = bullets[row];
    if (bullet.prevType == BulletType::Striking) {  // the packets that had it back at the gun were lost
        const QRCVEC reported = bullet.position();
        DEBRIS_end(row);
        bullet.setPosition(reported);
    }
    if (takeTypeChange(bullet)) BULLET_count_shot(row);
}

void replayBurst(int row) {
    if (takeTypeChange(bullets[row])) {
        STRIKE_replay(row);
        DEBRIS_start(row);
    } else if (!DEBRIS_move(row)) {
        DEBRIS_end(row);
    }
}

void BULLET_process_power(int row) {
    const bool entering = takeTypeChange(bullets[row]);
    switch (bullets[row].type) {
        case BulletType::Ready:
            if (entering) BULLET_hide(row);
            return BULLET_reset(row);
        case BulletType::Flying: return BULLET_sound_power_shot(row);
        case BulletType::Striking:
            if (entering) {
                STRIKE_replay(row);
                EXPLOSION_start(row);
            } else if (!EXPLOSION_play(row, ExplosionPace::ByPass)) {
                BULLET_recharge(row);
            }
            return;
        default: BULLET_bad_type();
    }
}

}  // namespace

void BULLET_process(int row) {
    if (!BULLET_pulse_pen(row)) return;
    if (!basicGun[row]) return (hooks.remotePowerBullet ? hooks.remotePowerBullet : BULLET_process_power)(row);

    switch (bullets[row].type) {
        case BulletType::Ready: replayReady(row); break;
        case BulletType::Flying: replayFlight(row); break;
        case BulletType::Striking: replayBurst(row); break;
        default: BULLET_bad_type();
    }
    BULLET_present(row);
}

}  // namespace vk7
