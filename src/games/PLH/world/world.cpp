#include "games/PLH/world/world.h"

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/games.h"

namespace plh {
namespace {

constexpr int kRecords = 4;  // a camera machine's four; a player PC uses the first two

std::array<World, kRecords>& worlds() {
    static auto* all = new std::array<World, kRecords>;  // lives as long as the records
    return *all;
}

}  // namespace

World& WorldOf(const GAMEDATA& game) {
    for (int index = 0; index < kRecords; ++index)
        if (RecordAt(index) == &game) return worlds()[index];
    FatalExitNow("A game record without its level table (WorldOf)");
}

}  // namespace plh
