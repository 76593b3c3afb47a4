// Each row's gun and its one bullet: what play's own modules, and the replay of the other pod's bullets, need of it.
#pragma once

#include <utility>

#include "games/VK7/core/bullet.h"
#include "games/VK7/scene/sound.h"

namespace vk7 {

inline constexpr float kReloadSeconds = 0.1f;

// The last sound of each bullet, which follows it about.
inline PerRow<GameSound> bulletVoice{};

void BULLET_init(int row);  // with the basic gun

// Does nothing unless the bullet has spent a pass at the muzzle.
void BULLET_fire(int row);

// True on the first update with a type.
inline bool takeTypeChange(Bullet& bullet) { return std::exchange(bullet.prevType, bullet.type) != bullet.type; }

void BULLET_count_shot(int row);
void BULLET_sound_power_shot(int row);  // and counts it
void BULLET_show(int row);
void BULLET_hide(int row);

// Ends a basic bullet's pass: sends it, sounds a new shot and moves its voice.
void BULLET_present(int row);

// After a power gun's explosion.
void BULLET_recharge(int row);

[[noreturn]] void BULLET_bad_type();

}  // namespace vk7
