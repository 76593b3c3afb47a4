// The enemies' logic: what each entity decides and does each tick on the PC that decides the game, with the
// balloons, the lasers and the special enemy.
#pragma once

#include "qrctypes.h"

namespace plh {

// The next anti-theft check of the pod; the main loop and the enemy logic share it, so it runs every 5 s.
inline FLOAT32 NextSecurityCheck = 0;
inline constexpr FLOAT32 kSecurityInterval = 5.0F;

// The tick of CurGame's enemy logic.
void AI_Control();
// The special enemy's countdown and the announcer's hints to each player, once an AI tick.
void UpdateSpecial();
void UpdateBalloons();
void UpdateLasers();
// 1 when the seat looks at one of its open targets.
INT32 PlayerFacesTarget(INT32 seat);

}  // namespace plh
