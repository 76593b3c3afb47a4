// The high-score table as start-up finds it: the built-in ten, or those of runfiles\hiscores.bin when the
// operator keeps the table.
#pragma once

#include <array>

#include "games/PLH/core/hiscores.h"
#include "pc/bytes.h"

namespace plh {

using HiscoreTableOf10 = std::array<HiscoreEntry, kHiscoreEntries>;

extern const HiscoreTableOf10 kBuiltInHiscores;

// Each whole entry of the bytes replaces the table's entry of its rank; the rest keep their values. A name is
// ended at its fourth byte whatever the file holds there.
void ReadHiscores(pc::ByteSpan bytes, HiscoreTableOf10& table);
void LoadHiscores();

}  // namespace plh
