// What is seen where a row's bullet strikes: three tumbling pieces of a basic one, or the flash of a power shot.
#pragma once

namespace vk7 {

void DEBRIS_init(int row);
void DEBRIS_start(int row);  // in the bullet's place
bool DEBRIS_move(int row);   // each pass; false once their time is up
void DEBRIS_end(int row);    // the bullet is back at the gun

enum class ExplosionPace { ByClock, ByPass };

inline constexpr float kExplosionSize = 1000;

void EXPLOSION_start(int row, float size = kExplosionSize);  // the bullet becomes the picture
bool EXPLOSION_play(int row, ExplosionPace pace);            // each pass; false once its time is up

}  // namespace vk7
