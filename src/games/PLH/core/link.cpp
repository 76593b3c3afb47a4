#include "games/PLH/core/link.h"

#include <algorithm>

namespace plh {
namespace {

constexpr std::array<UINT8, 1500> kPadBuffer{};

void flush() {
    if (PacketBytes < kPaddedPacket) {
        const auto pad = static_cast<std::size_t>(kPaddedPacket - PacketBytes);
        Port.add(PadAtomType, pc::ByteSpan(kPadBuffer).first(pad));
    }
    Port.send();
    PacketBytes = 0;
}

bool sameName(const HiscoreEntry& a, const HiscoreEntry& b) {
    return std::ranges::equal(a.name.begin(), a.name.begin() + 3, b.name.begin(), b.name.begin() + 3);
}

}  // namespace

void SendAtom(UINT8 type, pc::ByteSpan data, bool now) {
    if (!Port.add || !Port.send) return;
    const auto length = static_cast<INT32>(data.size());
    if (PacketBytes + length > kPacketLimit) flush();
    Port.add(type, data);
    PacketBytes += length + kAtomOverhead;
    if (now) flush();
}

void SendAtom(const LinkAtom& atom, bool now) { SendAtom(TypeOf(atom), EncodeLinkAtom(atom), now); }

void SendMessage(INT32 game, INT32 code, bool now) { SendAtom(MessageAtom{game, code}, now); }

void MergeHiscores(std::array<HiscoreEntry, kHiscoreEntries>& table,
                   const std::array<HiscoreEntry, kHiscoreEntries>& received) {
    for (HiscoreEntry entry : received) {
        if (entry.name[0] == 0) continue;
        entry.name = SealedName(entry.name);  // the other PC's names end at their fourth byte as ours do
        bool known = false;
        for (HiscoreEntry& mine : table) {
            if (mine.score != entry.score) continue;
            if (mine.name[0] == 0) {
                mine.name = entry.name;
                known = true;
                break;
            }
            if (sameName(mine, entry)) {
                known = true;
                break;
            }
        }
        if (known) continue;
        if (const INT16 rank = RankIntoTable(table, entry.score); rank < kNotPlaced) table[rank].name = entry.name;
    }
}

}  // namespace plh
