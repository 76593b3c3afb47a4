// Stand-ins for what the effects module will define, so that the program links meanwhile. It deletes them from
// here.
#include "games/PLH/scene/effects.h"

namespace plh {

void PlaceImpactFlash(FLOAT32, FLOAT32, FLOAT32, FLOAT32, INT32, INT32) {}
void RemoteImpactFlash(FLOAT32, FLOAT32, FLOAT32, FLOAT32, INT32) {}
void SpawnPuff(FLOAT32, FLOAT32, FLOAT32, INT32) {}
void UpdatePuffs() {}
void BodyExplode(INT32) {}
void UpdateExplosions() {}

}  // namespace plh
