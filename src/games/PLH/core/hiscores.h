// The high-score table: ten entries of three initials and a score, best first, as runfiles\hiscores.bin
// keeps them: 80 bytes, each entry four name bytes (the last 0) and a little-endian 32-bit score.
#pragma once

#include <array>

#include "games/PLH/defs/hiscores.h"
#include "pc/bytes.h"
#include "qrctypes.h"

namespace plh {

struct HiscoreEntry {
    std::array<CHAR, 4> name{};  // four 0 bytes for a name not yet entered
    INT32 score = 0;
};

inline constexpr INT16 kNotPlaced = kHiscoreEntries;  // a rank pushed off the end of the table

inline std::array<HiscoreEntry, kHiscoreEntries> HiscoreTable{};

pc::Bytes HiscoreBytes(const std::array<HiscoreEntry, kHiscoreEntries>& table);

// Ranks a score into the table with an empty name: its place 0 to 9, or kNotPlaced when it did not make the
// table. An equal score goes below the older entry; the last entry falls off the end.
INT16 RankIntoTable(std::array<HiscoreEntry, kHiscoreEntries>& table, INT32 score);

// A name as the table keeps it: three bytes and a 0.
std::array<CHAR, 4> SealedName(const std::array<CHAR, 4>& name);

}  // namespace plh
