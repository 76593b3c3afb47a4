#include "addresses.h"

#include <algorithm>

namespace net {
namespace {

using reg::ethernet_card::kGroupBit;

bool beginsAnAddress(UINT8 first) { return first == 0 || first == kGroupBit || first == NET_BROADCAST[0]; }

// A name may be shorter than an address: nothing behind its NUL is read.
Address textBytes(const auto* text) {
    Address bytes{};
    for (std::size_t i = 0; i < bytes.size() && text[i] != 0; ++i) bytes[i] = static_cast<UINT8>(text[i]);
    return bytes;
}

}  // namespace

Address groupAddress(const Address& name) { return {kGroupBit, name[0], name[1], name[2], name[3], name[4]}; }

Address destinationOf(const Address& name) { return beginsAnAddress(name[0]) ? name : groupAddress(name); }

Address readAddress(pc::ByteReader& reader) {
    Address address{};
    std::ranges::copy(reader.take(address.size()), address.begin());
    return address;
}

std::string hexadecimal(const Address& address) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const UINT8 byte : address) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace net

NETNAME::NETNAME(const CHAR* group) : given(group != nullptr) {
    if (given) bytes = net::textBytes(group);
}

NETNAME::NETNAME(const UINT8* addressOrGroup) : given(addressOrGroup != nullptr) {
    if (!given) return;
    if (net::beginsAnAddress(addressOrGroup[0])) {
        std::copy_n(addressOrGroup, bytes.size(), bytes.begin());
    } else {
        bytes = net::textBytes(addressOrGroup);
    }
}
