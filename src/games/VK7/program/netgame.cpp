#include "games/VK7/program/netgame.h"

#include "games/VK7/core/atom_codec.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/program/partner.h"
#include "games/VK7/shell/reception.h"
#include "net.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr double kPollLimit = 5000;  // each poll counts as frameTime

NETPACKET gamePacket;

void addToPacket(UINT8 id, std::span<const UINT8> data) {
    NET_AddToPacket(&gamePacket, id, data.data(), static_cast<UINT16>(data.size()));
    packetBytes += static_cast<int>(data.size());
}

void awaitPartnersFrame() {
    for (double polled = 0; polled < kPollLimit && !PARTNER_silent(); polled += frameTime) {
        NET_ProcessPackets();
        if (frameArrived) return;
    }
    pc::print("Error Network Fault  !! \n");
}

}  // namespace

void NETGAME_init() {
    listenForAtoms(NETGAME_receive);
    NET_CreatePacket(kAtomGroup, &gamePacket);
    atomSink = addToPacket;
}

void NETGAME_close() {
    atomSink = nullptr;
    NET_DestroyPacket(&gamePacket);
}

void NETGAME_exchange() {
    frameArrived = false;
    NET_SendPriorityPacket(&gamePacket);
    if (!isLinked) return;

    NET_ProcessPackets();
    if (waitForFrame && !frameArrived) awaitPartnersFrame();
    PARTNER_watch();
}

}  // namespace vk7
