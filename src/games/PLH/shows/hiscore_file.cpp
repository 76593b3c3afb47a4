#include "games/PLH/shows/hiscore_file.h"

#include "games/PLH/core/settings.h"
#include "games/PLH/defs/files.h"
#include "pc/file.h"

namespace plh {
namespace {

constexpr std::size_t kEntryBytes = kHiscoreFileBytes / kHiscoreEntries;

constexpr HiscoreTableOf10 builtInTable() {
    HiscoreTableOf10 table{};
    for (int rank = 0; rank < kHiscoreEntries; ++rank) {
        const BuiltInScore& built = kBuiltInScores[rank];
        table[rank] = {{built.initials[0], built.initials[1], built.initials[2], 0}, built.score};
    }
    return table;
}

}  // namespace

const HiscoreTableOf10 kBuiltInHiscores = builtInTable();

void ReadHiscores(pc::ByteSpan bytes, HiscoreTableOf10& table) {
    pc::ByteReader in(bytes);
    for (HiscoreEntry& slot : table) {
        if (in.remaining() < kEntryBytes) return;
        const pc::ByteSpan name = in.take(kHiscoreNameBytes);
        for (std::size_t at = 0; at + 1 < kHiscoreNameBytes; ++at) slot.name[at] = static_cast<CHAR>(name[at]);
        slot.name[kHiscoreNameBytes - 1] = 0;
        slot.score = in.i32();
    }
}

void LoadHiscores() {
    HiscoreTable = kBuiltInHiscores;
    if (!KeepHiscores) return;
    if (const auto bytes = pc::readFile(kHiscoreFile)) ReadHiscores(*bytes, HiscoreTable);
}

}  // namespace plh
