#include "games/PLH/shows/hiscore_file.h"

#include "games/PLH/core/settings.h"
#include "games/PLH/defs/files.h"
#include "pc/file.h"

namespace plh {
namespace {

constexpr std::size_t kEntryBytes = kHiscoreFileBytes / kHiscoreEntries;
constexpr std::size_t kNameBytes = 4;

constexpr HiscoreEntry entry(const char (&name)[4], INT32 score) { return {{name[0], name[1], name[2], 0}, score}; }

}  // namespace

const HiscoreTableOf10 kBuiltInHiscores{
    entry("ORV", 15000), entry("JIM", 14000), entry("EDY", 13000), entry("HOG", 12000), entry("CLA", 11000),
    entry("PEL", 10000), entry("VLT", 8500),  entry("BNK", 6000),  entry("CSH", 4000),  entry("LOT", 2000),
};

void ReadHiscores(pc::ByteSpan bytes, HiscoreTableOf10& table) {
    pc::ByteReader in(bytes);
    for (HiscoreEntry& slot : table) {
        if (in.remaining() < kEntryBytes) return;
        const pc::ByteSpan name = in.take(kNameBytes);
        for (std::size_t at = 0; at + 1 < kNameBytes; ++at) slot.name[at] = static_cast<CHAR>(name[at]);
        slot.name[kNameBytes - 1] = 0;
        slot.score = in.i32();
    }
}

void LoadHiscores() {
    HiscoreTable = kBuiltInHiscores;
    if (!KeepHiscores) return;
    if (const auto bytes = pc::readFile(kHiscoreFile)) ReadHiscores(*bytes, HiscoreTable);
}

}  // namespace plh
