// Stand-ins for what the enemy, score and finale modules will define, so that the program links meanwhile. Each
// module deletes its own from here.
#include "games/PLH/play/enemies.h"
#include "games/PLH/play/finale.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/play/select_music.h"

namespace plh {

void AI_Control() {}
INT32 PlayerFacesTarget(INT32) { return 0; }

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
