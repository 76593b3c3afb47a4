// Stand-ins for what the shot, hit and enemy modules will define, so that the program links meanwhile.
// Each module deletes its own from here.
#include "games/PLH/play/enemies.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/play/shots.h"

namespace plh {

FLOAT32 Bearing(FLOAT32, FLOAT32, FLOAT32, FLOAT32) { return 0; }
void TraceShot(const TRKREC&, INT32, INT32, INT32, INT32) {}

std::array<UINT8, kHitRecordBytes> EncodeHitRecord(const HitRecord&) { return {}; }
HitRecord DecodeHitRecord(const UINT8*) { return {}; }
void ProcessHit(INT16, INT32) {}
void RemoteHit(const HitRecord&) {}

void AI_Control() {}
INT32 PlayerFacesTarget(INT32) { return 0; }

}  // namespace plh
