// Stand-ins for what the entity module will define, so that the program links meanwhile. It deletes them from
// here.
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/entities.h"

namespace plh {

EntityTable& EntitiesOf(const GAMEDATA& game) {
    static SideTable<EntityTable> tables("entities");
    return tables.of(game);
}
void Create_Entity(INT32, INT32, INT32) {}
void CreateBalloon(INT32, INT32, INT32) {}
void CreateLaser(INT32, INT32, INT32, INT32, INT32) {}

}  // namespace plh
