// Stand-ins for what the shot, hit, score and finale modules will define, so that the program links
// meanwhile. Each module deletes its own from here.
#include "games/PLH/play/finale.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/play/select_music.h"
#include "games/PLH/play/shots.h"

namespace plh {

FLOAT32 Bearing(FLOAT32, FLOAT32, FLOAT32, FLOAT32) { return 0; }
void TraceShot(const TRKREC&, INT32, INT32, INT32, INT32) {}

std::array<UINT8, kHitRecordBytes> EncodeHitRecord(const HitRecord&) { return {}; }
HitRecord DecodeHitRecord(const UINT8*) { return {}; }
void ProcessHit(INT16, INT32) {}
void RemoteHit(const HitRecord&) {}

INT32 DrawModelText(INT32, INT32 slot, INT32, INT32, const char*, INT32, INT32) { return slot; }
void ShowPositions(INT32) {}
void AnnounceWinner() {}
void KnockOutLowest() {}
void ShowKnockedOut() {}
void StopSeatSounds(INT32) {}

void StartSelectMusic(INT32) {}
void StopSelectMusic(INT32) {}

void ShowScoreboard2(INT32) {}
void StartHiscoreEntry() {}
void UpdateHiscoreEntry() {}

}  // namespace plh
