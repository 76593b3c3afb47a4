// Each player's one bullet.
#pragma once

#include "games/VK7/core/objects.h"

namespace vk7 {

enum class BulletType : INT32 { Ready = 0, Flying = 1, Striking = 3 };

enum class HitKind : INT32 { Floor = 0, Object = 3, Player = 9, Wyvorn = 10, Nothing = 11, KnockOut = 16 };

struct Bullet : ARENAOBJ {
    // A type's entry step runs when it differs from prevType.
    BulletType type = BulletType::Ready;
    BulletType prevType = BulletType::Ready;
    HitKind lastHit = HitKind::Floor;
    int hitPlayer = 0;  // the row, with Player and KnockOut
    float reload = 0;   // seconds since it came back to the gun
    QRCVEC velocity{};
};

inline constexpr int kDebrisPieces = 3;

inline PerRow<Bullet> bullets{};
inline PerRow<bool> basicGun{};                // cleared when the row earns the power gun
inline PerRow<int> bulletZone{};               // always a real zone
inline PerRow<PerSeat<int>> bulletPriority{};  // in each window; the debris take it over
inline PerRow<bool> hitFromFront{};            // by victim

inline PerRow<int> shotCount{};
inline PerRow<int> shotSoundCount{};  // the shot sounds when it lags behind shotCount
inline PerRow<int> shotsFired{};

inline void BULLET_clear_counts(int row) { shotCount[row] = shotSoundCount[row] = shotsFired[row] = 0; }

// What the slot's last basic bullet struck, for the lesson.
enum class GuruShot { None, Missed, HitPlayer };
inline PerSlot<GuruShot> guruShot{};

}  // namespace vk7
