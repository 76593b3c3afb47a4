#include <algorithm>
#include <vector>

#include "addresses.h"
#include "library.h"
#include "log.h"

using namespace net;

namespace {

constexpr std::size_t kMostGroups = 63;

struct MulticastRec {
    Address address;
    UINT8 multicastID;  // its bit of the card's filter
};

std::vector<MulticastRec> CardAddrs;

bool isAlwaysReceived(const Address& address) {
    return address == reg::ethernet_card::kBroadcast || address == adapter.node_address;
}

std::string printable(const Address& name) {
    std::string text;
    for (const UINT8 byte : name) text += byte < ' ' ? ' ' : static_cast<char>(byte);
    return text;
}

}  // namespace

void net::forgetGroups() { CardAddrs.clear(); }

INT32 NET_RegisterAddress(NETNAME group) {
    if (!CardPresent) return NET_OK;
    if (!group.given) return NET_ERR_NO_DESTINATION;
    NETI_LogIt("Request to add address : %s (%s)\n", hexadecimal(group.bytes), printable(group.bytes));
    if (isAlwaysReceived(group.bytes) || CardAddrs.size() == kMostGroups) return NET_ERR_REFUSED;

    NETI_LogIt("Adding address at index %d", CardAddrs.size());
    const Address address = groupAddress(group.bytes);
    CardAddrs.push_back({address, reg::ethernet_card::filterBit(address)});
    NETI_LogIt(" with MulticastID %d\n", CardAddrs.back().multicastID);
    return NET_GenerateMulticastTable();
}

INT32 NET_NukeAddress(NETNAME group) {
    if (!CardPresent) return NET_OK;
    if (!group.given) return NET_ERR_NO_DESTINATION;
    const Address address = isAlwaysReceived(group.bytes) ? group.bytes : groupAddress(group.bytes);
    const auto row = std::ranges::find(CardAddrs, address, &MulticastRec::address);
    if (row == CardAddrs.end()) return NET_ERR_NOT_JOINED;
    CardAddrs.erase(row);
    return NET_GenerateMulticastTable();
}

INT32 NET_GenerateMulticastTable() {
    if (!CardPresent) return NET_OK;
    adapter.MulticastTable = {};
    for (const auto& [address, bit] : CardAddrs) {
        NETI_LogIt("Setting multicast bit for address : %s  Multicast ID : 0x%02x\n", hexadecimal(address), bit);
        adapter.MulticastTable[bit / 8] |= 1 << bit % 8;
    }
    loadMulticastFilter(adapter);
    return NET_OK;
}
