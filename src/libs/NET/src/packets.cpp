#include <algorithm>

#include "addresses.h"
#include "library.h"

using namespace net;

namespace {

constexpr std::size_t kPayloadBytes = 1500;
constexpr std::size_t kAtomHeaderBytes = 3;
constexpr int kPriorityAttempts = 16;

NETPACKET* PacketList = nullptr;

// The link that points to the packet or, if it is not listed, the null link that ends the list.
NETPACKET*& linkTo(const NETPACKET* packet) {
    NETPACKET** link = &PacketList;
    while (*link && *link != packet) link = &(*link)->next;
    return *link;
}

bool isCreated(const NETPACKET* packet) { return linkTo(packet) != nullptr; }

void destroy(NETPACKET* packet) {
    if (!isCreated(packet)) return;
    linkTo(packet) = packet->next;
    delete[] packet->data;
    *packet = {};
}

bool sendAndEmpty(NETPACKET& packet, int attempts) {
    constexpr UINT16 kTypeField = 0;
    pc::ByteWriter frame;
    frame.append(destinationOf(packet.address)).append(adapter.node_address).u16(kTypeField);
    frame.u16(packet.offset).append({packet.data, packet.offset});
    packet.offset = 0;
    return transmit(adapter, frame.bytes(), attempts);
}

}  // namespace

void net::destroyAllPackets() {
    while (PacketList) destroy(PacketList);
}

INT32 NET_CreatePacket(NETNAME destination, NETPACKET* packet) {
    if (!CardPresent) return NET_OK;
    if (!destination.given) return NET_ERR_NO_DESTINATION;
    if (!packet) return NET_ERR_NO_PACKET;
    destroy(packet);
    *packet = {.address = destination.bytes, .data = new UINT8[kPayloadBytes]};
    linkTo(packet) = packet;
    return NET_OK;
}

INT32 NET_DestroyPacket(NETPACKET* packet) {
    destroy(packet);
    return NET_OK;
}

INT32 NET_AddToPacket(NETPACKET* packet, UINT8 type, const VOID* data, UINT16 length) {
    if (!CardPresent) return NET_OK;
    if (!isCreated(packet)) return NET_ERR_NO_PACKET;
    if (!data && length > 0) return NET_ERR_INVALID_ATOM;
    if (packet->offset + kAtomHeaderBytes + length > kPayloadBytes) return NET_ERR_PACKET_FULL;

    pc::ByteWriter atom;
    atom.u8(type).u16(length).append({static_cast<const UINT8*>(data), length});
    std::ranges::copy(atom.bytes(), packet->data + packet->offset);
    packet->offset += atom.size();
    return NET_OK;
}

INT32 NET_SendPacket(NETPACKET* packet) {
    if (!CardPresent) return NET_OK;
    if (!isCreated(packet)) return NET_ERR_NO_PACKET;
    if (packet->offset > 0) sendAndEmpty(*packet, 1);
    return NET_OK;
}

INT32 NET_SendPriorityPacket(NETPACKET* packet) {
    if (!CardPresent) return NET_OK;
    if (!isCreated(packet)) return NET_ERR_NO_PACKET;
    return sendAndEmpty(*packet, kPriorityAttempts) ? NET_OK : NET_ERR_NO_CARD;
}
