// The enemies' logic: what each entity decides and does each tick on the PC that decides the game, with the
// balloons, the lasers and the special enemy.
#pragma once

#include "qrctypes.h"

namespace plh {

// The tick of CurGame's enemy logic.
void AI_Control();
// 1 when the seat looks at one of its open targets.
INT32 PlayerFacesTarget(INT32 seat);

}  // namespace plh
