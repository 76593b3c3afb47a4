#include "QMT/boards/network/link.h"

#include <algorithm>

#include "QMT/boards/board_tests.h"
#include "QMT/boards/network/network_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/seconds.h"
#include "pc/format.h"

namespace {

constexpr CHAR kRequestGroup[] = "QMTV1 ";
constexpr CHAR kBlockGroup[] = "QMTV2 ";

bool usingNetwork = false;
NodeAddress physicalAddress{};
NETPACKET packet;
NETPACKET qmtPacket;

void send(NETPACKET& carrier, QmtAtom type, const VOID* data, UINT32 length) {
    NET_AddToPacket(&carrier, type, data, static_cast<UINT16>(length));
    NET_SendPacket(&carrier);
}

void reply(const UINT8* to, QmtAtom type, const VOID* data, UINT32 length) {
    NETPACKET answer;
    NET_CreatePacket(to, &answer);
    send(answer, type, data, length);
    NET_DestroyPacket(&answer);
}

void RX_Who(UINT8* from, UINT8*, UINT32, UINT8*) {
    reply(from, WhoReplyAtom, physicalAddress.data(), physicalAddress.size());
}

void RX_Echo(UINT8* from, UINT8*, UINT32 length, UINT8* data) {
    if (length < sizeof(NETCHAR)) return;
    const NETCHAR echo{physicalAddress, static_cast<CHAR>(data[offsetof(NETCHAR, c)])};
    reply(from, EchoReplyAtom, &echo, sizeof echo);
}

void RX_Client(UINT8* from, UINT8*, UINT32 length, UINT8* data) { reply(from, BlockAtom, data, length); }

}  // namespace

void initNet() {
    const NETCONFIG config = libraryInUse(NetLibrary) ? configOf(NET_GetConfig) : NETCONFIG{};
    usingNetwork = config.ioAddress != 0;
    if (!usingNetwork) return;

    physicalAddress = nodeAt(config.nodeID);
    NET_RegisterAddress(kRequestGroup);
    NET_RegisterAddress(kBlockGroup);
    NET_CreatePacket(kRequestGroup, &packet);
    NET_CreatePacket(kBlockGroup, &qmtPacket);
    NET_AddAtomHandler(kRequestGroup, WhoAtom, RX_Who);
    NET_AddAtomHandler(kRequestGroup, EchoAtom, RX_Echo);
    NET_AddAtomHandler(kBlockGroup, BlockRequestAtom, RX_Client);
    NET_AddAtomHandler(kBlockGroup, BlockAtom, RX_Server);
}

void finishNet() {
    if (!usingNetwork) return;
    usingNetwork = false;
    NET_DestroyPacket(&packet);
    NET_DestroyPacket(&qmtPacket);
    NET_NukeAddress(kBlockGroup);
    NET_NukeAddress(kRequestGroup);
}

void QMT_NET_UpdateNetwork() {
    if (usingNetwork) NET_ProcessPackets();
}

void sendWho() { send(packet, WhoAtom, physicalAddress.data(), physicalAddress.size()); }

void sendEcho(CHAR c) {
    const NETCHAR echo{physicalAddress, c};
    send(packet, EchoAtom, &echo, sizeof echo);
}

void sendBlockRequest(std::span<const UINT8> block) { send(qmtPacket, BlockRequestAtom, block.data(), block.size()); }

void listenForReplies(QmtAtom type, NETHANDLER handler) { NET_AddAtomHandler(physicalAddress.data(), type, handler); }

void processPacketsFor(FLOAT64 seconds) {
    for (const FLOAT64 end = processSeconds() + seconds; processSeconds() < end;) QMT_NET_UpdateNetwork();
}

NodeAddress nodeAt(const UINT8* address) {
    NodeAddress node;
    std::copy_n(address, node.size(), node.begin());
    return node;
}

std::string address2String(const NodeAddress& address) {
    std::string text;
    for (const UINT8 byte : address) text += pc::format("%02lx", byte);
    return text;
}
