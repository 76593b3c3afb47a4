// The high-score table: ten entries of three initials and a score, best first, as runfiles\hiscores.bin
// keeps them: 80 bytes, each entry four name bytes (the last 0) and a little-endian 32-bit score.
#pragma once

#include <array>

#include "pc/bytes.h"
#include "qrctypes.h"

namespace plh {

struct HiscoreEntry {
    std::array<CHAR, 4> name{};  // four 0 bytes for a name not yet entered
    INT32 score = 0;
};

inline constexpr int kHiscoreEntries = 10;
inline constexpr std::size_t kHiscoreFileBytes = kHiscoreEntries * 8;
using HiscoreTableT = std::array<HiscoreEntry, kHiscoreEntries>;
inline constexpr INT16 kNotPlaced = kHiscoreEntries;  // a rank pushed off the end of the table

inline constexpr HiscoreTableT kBuiltInHiscores{{
    {{'O', 'R', 'V', 0}, 15000},
    {{'F', 'O', 'X', 0}, 14000},
    {{'O', 'W', 'L', 0}, 13000},
    {{'C', 'A', 'T', 0}, 12000},
    {{'R', 'A', 'T', 0}, 11000},
    {{'B', 'A', 'T', 0}, 10000},
    {{'E', 'L', 'K', 0}, 8500},
    {{'Y', 'A', 'K', 0}, 6000},
    {{'E', 'M', 'U', 0}, 4000},
    {{'G', 'N', 'U', 0}, 2000},
}};

inline HiscoreTableT HiscoreTable = kBuiltInHiscores;

pc::Bytes HiscoreBytes(const HiscoreTableT& table);

// Ranks a score into the table with an empty name: its place 0 to 9, or kNotPlaced when it did not make the
// table. An equal score goes below the older entry; the last entry falls off the end.
INT16 RankIntoTable(HiscoreTableT& table, INT32 score);

// A name as the table keeps it: three bytes and a 0.
std::array<CHAR, 4> SealedName(const std::array<CHAR, 4>& name);

}  // namespace plh
