#include "host_command.h"

#include <array>

using reg::sound_kernel::kGroupBits;
using reg::sound_kernel::kGroupMask;

namespace {

constexpr int kMostGroups = 4;
using Groups = std::array<UINT8, kMostGroups>;

Groups split(UINT32 value) {
    Groups groups;
    for (int i = 0; i < kMostGroups; ++i) groups[i] = value >> i * kGroupBits & kGroupMask;
    return groups;
}

template <class Number>
INT32 readNumber(Number* value, UINT16 count, UINT16 ticks, UINT16 card) {
    Groups groups{};
    if (SND_HostRead(groups.data(), count, ticks, card) != count) return SND_ERR_NO_REPLY;
    *value = 0;
    for (int i = 0; i < count; ++i) *value |= (groups[i] & kGroupMask) << i * kGroupBits;
    return 0;
}

}  // namespace

namespace sndi {

HostCommand& HostCommand::byte(UINT8 value) {
    bytes_.push_back(value);
    return *this;
}

HostCommand& HostCommand::number(UINT32 value, int groups) {
    const Groups all = split(value);
    for (const UINT8 group : std::span(all).first(groups)) byte(group);
    return *this;
}

HostCommand& HostCommand::record(std::span<const UINT8> bytes) {
    for (const UINT8 value : bytes) number(value, 2);
    return *this;
}

INT32 HostCommand::send(UINT16 card) const {
    SNDI_HostFlush();
    return SND_HostWrite(bytes_.data(), static_cast<UINT16>(bytes_.size()), card);
}

}  // namespace sndi

INT32 SND_HostWrite2(UINT16 val, UINT16 Card) { return SND_HostWrite(split(val).data(), 2, Card); }
INT32 SND_HostWrite3(UINT32 val, UINT16 Card) { return SND_HostWrite(split(val).data(), 3, Card); }
INT32 SND_HostWrite4(UINT32 val, UINT16 Card) { return SND_HostWrite(split(val).data(), 4, Card); }

INT32 SND_HostRead2(UINT16* val, UINT16 ticks, UINT16 Card) { return readNumber(val, 2, ticks, Card); }
INT32 SND_HostRead3(UINT32* val, UINT16 ticks, UINT16 Card) { return readNumber(val, 3, ticks, Card); }
INT32 SND_HostRead4(UINT32* val, UINT16 ticks, UINT16 Card) { return readNumber(val, 4, ticks, Card); }
