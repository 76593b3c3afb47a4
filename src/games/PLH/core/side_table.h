// What a module keeps beside each game record: one table a record, found by the record's address.
#pragma once

#include <array>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/games.h"

namespace plh {

inline constexpr int kGameRecords = 4;  // a camera machine's four; a player PC uses the first two

template <typename Table>
class SideTable {
public:
    explicit SideTable(const char* owner) : owner_(owner) {}

    // A record that is none of the game's ends the program.
    Table& of(const GAMEDATA& game) {
        for (int index = 0; index < kGameRecords; ++index)
            if (RecordAt(index) == &game) return (*tables_)[index];
        FatalExitNow("A game record without its %s", owner_);
    }
    Table& at(int index) { return (*tables_)[index]; }

private:
    const char* owner_;
    std::array<Table, kGameRecords>* tables_ = new std::array<Table, kGameRecords>;  // lives as long as the records
};

}  // namespace plh
