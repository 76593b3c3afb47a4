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

}  // namespace plh
