// Impact flashes, the puffs they leave and bodies that burst apart.
#pragma once

#include "games/PLH/core/bodies.h"
#include "qrctypes.h"

namespace plh {

// A flash (real above 0) or the cross-hair (real 0 or -1) at a point of a shot; a negative delay gives the hit
// look.
void PlaceImpactFlash(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 delay, INT32 real, INT32 echo);
void RemoteImpactFlash(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 delay, INT32 signedSection);
void SpawnPuff(FLOAT32 x, FLOAT32 y, FLOAT32 z, INT32 section);
void UpdatePuffs();
void BodyExplode(INT32 body);
void UpdateExplosions();

}  // namespace plh
