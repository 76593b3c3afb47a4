#include "network_fixture.h"
#include "pc/file.h"

TEST_F(Network, ReportsItsCardAndVersion) {
    NETCONFIG config;
    NET_GetConfig(&config);
    EXPECT_EQ(INT32{config.version}, 229);
    EXPECT_STREQ(config.versionString, "00.02.29");
    EXPECT_EQ(INT32{config.ioAddress}, 0x280);
    EXPECT_EQ(INT32{config.memAddress}, 0xD0000);
    EXPECT_EQ(pc::charactersOf(config.nodeID), kOwnAddress);

    NET_PrintVersion();
    EXPECT_EQ(NET_Open("00.02.31"), -3013);
    NET_PrintError(-3012);
    NET_PrintError(-77);
    EXPECT_EQ(pc.takeOutput(),
              "NET library v00.02.29\n"
              "NET Error : (-3013) The NET library says - No, wrong HPP version, try again\n"
              "NET Error : (-3012) Unrecognized error occurred\n"
              "NET Error : (-77) Unrecognized error occurred\n");
    EXPECT_EQ(NET_GetErrorText(-77), nullptr);
    EXPECT_EQ(NET_GetErrorText(-3012), nullptr);  // a window that can't be mapped has no text of its own
}

TEST_F(Network, IsUsableOnlyWithAGoodSectionAndACardThatAnswers) {
    const struct {
        std::string configuration;
        INT32 result;
        bool usable;
    } cases[] = {
        {"[NET] IO_ADDRESS 280\nother irq 3\nirq\nMem_Address d0000\n[CD] io_address 300", 0, true},
        {"[NET] io_address what\nmem_address 0xD0000", 0, true},
        {"[MISC]\n", 0, false},
        {"[net] io_address 280 mem_address d0000", 0, false},
        {"[NET] io_address 280\n[PIX] mem_address d0000", -3011, false},
        {"[NET] io_address 280 mem_address what", -3011, false},
        {"[NET] io_address 2A0 mem_address d0000", -3010, false},
        {"[NET] io_address 280 mem_address 20000", -3012, false},
    };
    for (const auto& [configuration, result, usable] : cases) {
        SCOPED_TRACE(configuration);
        sent.clear();
        EXPECT_EQ(open(configuration), result);
        EXPECT_EQ(NET_CreatePacket("G", &packet), 0);
        EXPECT_EQ(NET_SendPriorityPacket(&packet), 0);
        EXPECT_EQ(NET_ProcessPackets(), 0);
        EXPECT_EQ(sent.size(), usable ? 1u : 0u);
        EXPECT_EQ(pc::openFileCount(), 0);
    }
}

TEST_F(Network, OpeningAgainForgetsGroupsAndHandlersButNotPackets) {
    NET_RegisterAddress("G");
    NET_AddAtomHandler(NET_BROADCAST, 1, record<'b'>);
    NET_SetDefaultHandler(record<'?'>);
    NET_CreatePacket("G", &packet);
    open(kSection);
    arrive(frame("\x01G\0\0\0\0"s, atom(1, "group")));
    arrive(frame(kEveryone, atom(1, "all")));
    EXPECT_THAT(process(), ElementsAre("?all"));
    EXPECT_EQ(NET_AddToPacket(&packet, 1, "a", 1), 0);
}

TEST_F(Network, UsesWordTransfersUnlessEightBitModeIsForced) {
    const auto dataConfiguration = [&] {
        pc.ports.out8(0x290, 0xA0);
        return pc.ports.in8(0x29E);
    };
    EXPECT_EQ(dataConfiguration(), 0x49);
    open(kSection + "mode 8bit\n");
    EXPECT_EQ(dataConfiguration(), 0x48);
}

TEST_F(Network, KeepsALogOnlyWhenAskedTo) {
    EXPECT_FALSE(pc.exists("net.log"));
    pc.setEnvironment("qrclog", "TRK;net");
    pc.write("c:\\keyword.qrc", "[NET] listed");
    open(kSection + "listed 1\nstray 2\n");
    arrive(frame(kEveryone, atom(3, "abcd")));
    process();
    NET_Close();

    const std::string log = pc.read("net.log");
    EXPECT_THAT(log, testing::StartsWith("Opening Net Log File\r\n\r\nOpening Network Library Version 00.02.29\r\n\r\n"
                                         "Keyword stray found but NOT recognised\r\nNetwork IO address  280\r\n"));
    EXPECT_THAT(log, HasSubstr("Port 0x280, Irq 0x5, RamBase 0xd0000, RamSize 0x10, RamUsable 0x10"));
    EXPECT_THAT(log, HasSubstr("Sent to : ffffffffffff Sent from : 0000c0500900"));
    EXPECT_THAT(log, HasSubstr("Payload = 7 bytes\r\nAtom Type 3, length 4 "));
    EXPECT_THAT(log, testing::EndsWith("\r\nClosing Net Log File\r\n"));
}
