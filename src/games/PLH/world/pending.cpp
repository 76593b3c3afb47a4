// Stand-ins for what the hit-object and entity modules will define, so that the program links meanwhile. Each
// module deletes its own from here.
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/entities.h"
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

EntityTable& EntitiesOf(const GAMEDATA& game) {
    static SideTable<EntityTable> tables("entities");
    return tables.of(game);
}
void Create_Entity(INT32, INT32, INT32) {}
void CreateBalloon(INT32, INT32, INT32) {}
void CreateLaser(INT32, INT32, INT32, INT32, INT32) {}

}  // namespace plh
