#include "network_fixture.h"

TEST_F(Network, SendsAtomsInOneFrameOfAtLeastSixtyBytes) {
    NET_CreatePacket("KORVA", &packet);
    NET_SendPacket(&packet);
    EXPECT_THAT(sent, IsEmpty());

    NET_AddToPacket(&packet, 9, "hi", 2);
    NET_AddToPacket(&packet, 200, nullptr, 0);
    NET_SendPacket(&packet);
    NET_SendPriorityPacket(&packet);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "\x01KORVA" + kOwnAddress + "\0\0\x08\0\x09\x02\0hi\xC8\0\0"s + std::string(36, 'T'));
    EXPECT_EQ(sent[1].substr(12, 4), "\0\0\0\0"s);
    EXPECT_EQ(sent[1].size(), 60u);
}

TEST_F(Network, FormsDestinationsFromNames) {
    const UINT8 station[] = {0, 0, 0xC0, 0, 9, 1};
    const UINT8 shortName[] = {'A', 0};
    const std::pair<NETNAME, std::string> cases[] = {
        {"WYV2", "\x01WYV2\0"s},    {"QMTV1 ", "\x01QMTV1"},          {shortName, "\001A\0\0\0\0"s},
        {NET_BROADCAST, kEveryone}, {station, "\0\0\xC0\0\x09\x01"s},
    };
    for (const auto& [name, address] : cases) {
        NET_CreatePacket(name, &packet);
        NET_SendPriorityPacket(&packet);
        EXPECT_EQ(sent.back().substr(0, 6), address);
    }
}

TEST_F(Network, FillsAPacketToFifteenHundredBytesAndNoFurther) {
    const std::string data(1498, 'x');
    NET_CreatePacket("G", &packet);
    EXPECT_EQ(NET_AddToPacket(&packet, 1, data.data(), 1498), -3004);
    EXPECT_EQ(NET_AddToPacket(&packet, 1, data.data(), 1494), 0);
    EXPECT_EQ(NET_AddToPacket(&packet, 1, data.data(), 1), -3004);
    EXPECT_EQ(packet.offset, 1497);
    EXPECT_EQ(NET_AddToPacket(&packet, 1, data.data(), 0), 0);
    NET_SendPacket(&packet);
    EXPECT_EQ(sent.at(0).size(), 1516u);
}

TEST_F(Network, OnlyAPrioritySendTriesAgainAndItGivesUpInTheEnd) {
    NET_CreatePacket("G", &packet);
    NET_AddToPacket(&packet, 1, "a", 1);
    card.failTransmissions(4);
    EXPECT_EQ(NET_SendPacket(&packet), 0);
    EXPECT_THAT(sent, IsEmpty());

    NET_AddToPacket(&packet, 1, "b", 1);
    EXPECT_EQ(NET_SendPriorityPacket(&packet), 0);
    EXPECT_THAT(sent, ElementsAre(HasSubstr(atom(1, "b"))));

    card.failTransmissions(1000);
    EXPECT_EQ(NET_SendPriorityPacket(&packet), -3010);
}

TEST_F(Network, RefusesMissingArgumentsAndPacketsThatAreGone) {
    EXPECT_EQ(NET_CreatePacket(nullptr, &packet), -3008);
    EXPECT_EQ(NET_AddAtomHandler("G", 1, nullptr), -3006);
    EXPECT_EQ(NET_AddToPacket(nullptr, 1, "a", 1), -3003);
    EXPECT_EQ(NET_DestroyPacket(&packet), 0);

    NETPACKET middle, last;
    for (NETPACKET* each : {&packet, &middle, &last}) NET_CreatePacket("G", each);
    NET_DestroyPacket(&middle);
    EXPECT_EQ(NET_AddToPacket(&middle, 1, "a", 1), -3003);
    EXPECT_EQ(NET_AddToPacket(&last, 1, "a", 1), 0);
    NET_Close();
    EXPECT_EQ(NET_SendPacket(&last), -3003);
}

TEST_F(Network, GivesEachAtomToTheFirstHandlerOfItsTypeAndGroup) {
    for (const char* group : {"AB12", "CD34", "EF56"}) NET_RegisterAddress(group);
    NET_AddAtomHandler("AB12", 5, record<'a'>);
    NET_AddAtomHandler("CD34", 5, record<'c'>);
    NET_AddAtomHandler("CD34", 5, record<'x'>);
    NET_SetDefaultHandler(record<'?'>);
    arrive(frame("\001CD34\0"s, atom(5, "1") + atom(6, "2") + atom(5, "")));
    arrive(frame("\001EF56\0"s, atom(5, "3")));
    arrive(frame("\001AB12\0"s, atom(5, "4")));
    EXPECT_THAT(process(), ElementsAre("c1", "?2", "c", "?3", "a4"));
}

TEST_F(Network, TellsAHandlerBothAddressesWithAFinalOneCleared) {
    NET_RegisterAddress("ABCD\x01");
    NET_AddAtomHandler("ABCD", 1, [](UINT8* from, UINT8* to, UINT32, UINT8*) {
        heard = {{from, from + 6}, {to, to + 6}};
    });
    arrive(frame("\001ABCD\x01", atom(1, "")));
    EXPECT_THAT(process(), ElementsAre(kPeerAddress, "\001ABCD\0"s));
}

TEST_F(Network, HearsOnlyItsOwnAddressBroadcastsAndJoinedGroups) {
    NET_SetDefaultHandler(record<'?'>);
    const auto hears = [&](const std::string& to) {
        arrive(frame(to, atom(1, "")));
        return !process().empty();
    };
    EXPECT_TRUE(hears(kOwnAddress));
    EXPECT_TRUE(hears(kEveryone));
    EXPECT_FALSE(hears(kPeerAddress));
    EXPECT_FALSE(hears("\x01KORVA"));

    for (const char* group : {"KORVA", "KORVA", "WYV2"}) NET_RegisterAddress(group);
    EXPECT_EQ(NET_NukeAddress("KORVA"), 0);
    EXPECT_TRUE(hears("\x01KORVA"));
    EXPECT_EQ(NET_NukeAddress("KORVA"), 0);
    EXPECT_FALSE(hears("\x01KORVA"));
    EXPECT_TRUE(hears("\x01WYV2\0"s));
    EXPECT_EQ(NET_NukeAddress("KORVA"), -3007);
}

TEST_F(Network, SetsTheFilterBitsThatTheEthernetCrcGives) {
    NET_RegisterAddress("ABCD");  // bit 29
    NET_RegisterAddress("");      // bit 39
    pc.ports.out8(0x290, 0x60);
    std::vector<int> filter;
    for (int port = 0x298; port < 0x2A0; ++port) filter.push_back(pc.ports.in8(port));
    EXPECT_THAT(filter, ElementsAre(0, 0, 0, 0x20, 0x80, 0, 0, 0));
}

TEST_F(Network, RefusesAddressesThatAreNoGroupsAndASixtyFourthGroup) {
    EXPECT_EQ(NET_RegisterAddress(NET_BROADCAST), -1);
    EXPECT_EQ(NET_RegisterAddress(pc::bytesOf(kOwnAddress).data()), -1);
    for (int group = 0; group < 63; ++group) ASSERT_EQ(NET_RegisterAddress(std::to_string(group).c_str()), 0);
    EXPECT_EQ(NET_RegisterAddress("MORE"), -1);
}

TEST_F(Network, NeverHandsOverAnAtomThatRunsPastItsPayloadOrFrame) {
    NET_SetDefaultHandler(record<'?'>);
    arrive(frame(kEveryone, atom(1, "whole") + '\x02' + word(10) + "short"));
    arrive(kEveryone + kPeerAddress + word(0) + word(1500) + atom(1, "also") + '\x02' + word(1000) + "cut");
    arrive(kEveryone + kPeerAddress + word(0));
    arrive(frame(kEveryone, atom(1, "next")));
    EXPECT_THAT(process(), ElementsAre("?whole", "?also", "?next"));
}
