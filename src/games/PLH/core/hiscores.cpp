#include "games/PLH/core/hiscores.h"

namespace plh {

pc::Bytes HiscoreBytes(const std::array<HiscoreEntry, kHiscoreEntries>& table) {
    pc::ByteWriter out;
    for (const HiscoreEntry& entry : table) {
        for (const CHAR c : entry.name) out.u8(static_cast<std::uint8_t>(c));
        out.u32(static_cast<std::uint32_t>(entry.score));
    }
    return out.bytes();
}

INT16 RankIntoTable(std::array<HiscoreEntry, kHiscoreEntries>& table, INT32 score) {
    // The new entry starts in the scratch place after the last and climbs past every lower score.
    HiscoreEntry scratch{{}, score};
    INT16 rank = kNotPlaced;
    while (rank > 0 && table[rank - 1].score < score) {
        --rank;
        if (rank + 1 < kHiscoreEntries) table[rank + 1] = table[rank];
    }
    if (rank < kNotPlaced) table[rank] = scratch;
    return rank;
}

std::array<CHAR, 4> SealedName(const std::array<CHAR, 4>& name) {
    std::array<CHAR, 4> sealed = name;
    sealed[3] = 0;
    return sealed;
}

}  // namespace plh
