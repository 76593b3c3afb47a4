#include "games/PLH/world/world.h"

#include "games/PLH/core/side_table.h"

namespace plh {

World& WorldOf(const GAMEDATA& game) {
    static SideTable<World> worlds("level table (WorldOf)");
    return worlds.of(game);
}

}  // namespace plh
