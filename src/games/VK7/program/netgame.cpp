#include "games/VK7/program/netgame.h"

#include "games/VK7/core/atom_codec.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/program/partner.h"
#include "games/VK7/shell/reception.h"
#include "net.h"
#include "pc/console.h"
#include "pc/timing.h"

namespace vk7 {
namespace {

constexpr double kPollLimit = 5000;  // each poll counts as frameTime
constexpr INT32 kCallInterval = pc::kClockTicksPerSecond / 20;

NETPACKET gamePacket;

void addToPacket(UINT8 id, std::span<const UINT8> data) {
    NET_AddToPacket(&gamePacket, id, data.data(), static_cast<UINT16>(data.size()));
    packetBytes += static_cast<int>(data.size());
}

// If both pods' packets are lost in one pass, each waits for the other; so a waiting pod calls out now and then.
void awaitPartnersFrame() {
    INT32 lastCall = pc::processClock();
    for (double polled = 0; polled < kPollLimit && !PARTNER_silent(); polled += frameTime) {
        NET_ProcessPackets();
        if (frameArrived) return;
        if (const INT32 now = pc::processClock(); now - lastCall >= kCallInterval) {
            lastCall = now;
            NETGAME_send_machine();
            NET_SendPriorityPacket(&gamePacket);
        }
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
