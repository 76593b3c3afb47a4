// Stand-ins for what the hit-object module will define, so that the program links meanwhile. It deletes
// them from here.
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/hit_objects.h"

namespace plh {

HitObjectPool& HitObjectsOf(const GAMEDATA& game) {
    static SideTable<HitObjectPool> pools("hit objects");
    return pools.of(game);
}
INT32 CreateHitObject(INT32, INT32, INT32, INT32, INT32, INT32, INT32) { return 0; }
void AddHitObject(INT16) {}
void DelHitObject(INT16) {}
void MoveHitObject(INT32, INT32) {}
void RemoveHitObject(INT16) {}
void RemoveBodyHitObject(INT16) {}
INT32 CrashTest(INT32, INT32, INT32) { return 0; }

}  // namespace plh
