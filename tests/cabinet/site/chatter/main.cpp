// A pod that only talks, in step with the others:
//
//     site_chatter LIST NODE ROUNDS [QUIRK]
//
// Every 10 ms it sends one numbered block, in turn to everyone, to a group that node 3 has not joined,
// and to node 1. It prints a line for each block that it hears: time, sender, kind and number.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "cabinet/site/cable.h"
#include "net.h"
#include "tests/support/test_pc.h"

using namespace std::chrono_literals;

namespace {

enum Kind { ToEveryone, ToGroup, ToFirst, kKinds };

constexpr UINT8 kFirstNode[] = {0x00, 0x00, 0xC0, 0x50, 0x01, 0x00};
const NETNAME kDestinations[kKinds] = {NET_BROADCAST, "CHAT", kFirstNode};

pc::Bytes block(std::uint32_t number) {
    pc::ByteWriter writer;
    writer.u32(number);
    for (std::uint32_t i = 0; i < 500 + number * 37 % 900; ++i) writer.u8(i + number);
    return writer.bytes();
}

template <Kind kind>
void hear(UINT8* from, UINT8*, UINT32 length, UINT8* data) {
    const std::uint32_t number = pc::ByteReader({data, length}).u32();
    const bool intact = pc::Bytes(data, data + length) == block(number);
    std::printf("%.6f %d %s %u\n", pc::toSeconds(pc::machine().clock.now()), from[4],
                intact ? std::array{"everyone", "group", "first"}[kind] : "corrupt", number);
}

void sendBlock(int number) {
    NETPACKET packet;
    const pc::Bytes data = block(number);
    NET_CreatePacket(kDestinations[number % kKinds], &packet);
    NET_AddToPacket(&packet, number % kKinds, data.data(), data.size());
    NET_SendPacket(&packet);
    NET_DestroyPacket(&packet);
}

void join(int node) {
    NET_Open(NET_VERSION);
    if (node != 3) NET_RegisterAddress(kDestinations[ToGroup]);
    NET_AddAtomHandler(kDestinations[ToEveryone], ToEveryone, hear<ToEveryone>);
    NET_AddAtomHandler(kDestinations[ToGroup], ToGroup, hear<ToGroup>);
    NET_AddAtomHandler(kDestinations[ToFirst], ToFirst, hear<ToFirst>);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int node = std::stoi(argv[2]);
    const int rounds = std::stoi(argv[3]);
    const std::string quirk = argc > 4 ? argv[4] : "";
    if (quirk == "slow") std::this_thread::sleep_for(200ms);

    test::Pc pc;
    pc.write("c:\\config.qrc", "[NET] io_address 0x280 mem_address 0xD0000");
    boards::EthernetCard card(pc, node);
    cabinet::Cable cable(pc.clock, card, {argv[1], node, cabinet::Pace::InStep});
    join(node);
    if (quirk == "drop") cable.dropFrames(0.5);
    if (quirk == "corrupt") cable.corruptFrames(1);

    for (int round = 0; round <= rounds; ++round) {
        pc.clock.runUntil((round + 1) * 10ms);
        const bool midway = round >= 30 && round < 60;
        if (quirk == "slow" && round % 20 == 0) std::this_thread::sleep_for(60ms);
        if (quirk == "killed" && midway) {
            std::filesystem::remove_all(pc.folder.path());
            std::raise(SIGKILL);
        }
        if (quirk == "unplugged") midway ? cable.unplug() : cable.plug();
        if (quirk != "deaf" || !midway) NET_ProcessPackets();
        if (round < rounds) sendBlock(round);
    }
}
