#include "two_seats.h"

namespace {

using Config = TwoSeats;

TEST_F(Config, OpensBothCardsAndReportsThem) {
    configure(std::string(kCard1) + "gloamcap_mono MIC_OFFSET -7\n" + kCard2);
    ASSERT_EQ(open(), 0);

    const CTRLCONFIG read = config();
    EXPECT_EQ(read.version, 10351);
    EXPECT_TRUE(read.open);
    EXPECT_EQ(read.numCards, 2u);
    EXPECT_EQ(read.activePlayers, 3u);
    EXPECT_EQ(read.cardConfig[0].micOffset, -7);
    EXPECT_EQ(read.cardConfig[1].activePlayers, 2u);
    EXPECT_EQ(read.cardConfig[1].firmwareVersion, 120);
    EXPECT_TRUE(card1.headsetMono());
    EXPECT_FALSE(card2.headsetMono());
}

TEST_F(Config, RefusesAnotherVersion) {
    EXPECT_EQ(CTRL_Open("01.03.47"), -6217);
    CTRL_PrintError(-1);
    CTRL_PrintVersion();
    EXPECT_EQ(pc.takeOutput(),
              "CTRL ERROR (-6217) : Bad version.\nCTRL ERROR (-1) : Unknown error code.\nCTRL library v01.03.51\n");
    EXPECT_EQ(CTRL_Close(), -6001);
}

TEST_F(Config, ABadLineIsReportedAndTheRestStillRead) {
    pc.write("c:\\keyword.qrc", "[CTRL]\nSITE_*\n");
    const std::pair<std::string, INT32> kLines[] = {
        {"FORMAT33", -6215},       {"MIC_OFFSET loud", -6205},
        {"IO_ADDRESS", -6205},     {"FORMAT2 NO_FORMAT GLOAMCAP_MONO", -6205},
        {"COLOUR FORMAT9", -6207}, {"site_name FORMAT99", 0},
    };
    for (const auto& [line, code] : kLines) {
        configure(line + "\n" + kCard1);
        EXPECT_EQ(open(), code) << line;
        EXPECT_TRUE(config().cardConfig[0].open) << line;
        CTRL_Close();
    }
}

TEST_F(Config, NoFile) {
    pc.setEnvironment("QRCCONFIGFILE", "c:\\missing");
    CTRLCONFIG read;
    EXPECT_EQ(CTRL_GetConfig(&read), -6002);
    EXPECT_EQ(read.cardConfig[31].formatType, 2u);
    EXPECT_EQ(CTRL_GetCredit(1), -6208);
}

TEST_F(Config, RepeatedCardsCannotOverrunTheTableOrACallersWord) {
    std::string section = "FORMAT_CARD NO_FORMAT_D IO_ADDRESS 0x300 MEM_ADDRESS 0xC8000\n";
    for (int i = 0; i < 40; ++i) section += "FORMAT1\n";
    configure(section);
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(config().numCards, 32u);

    UINT32 buttons[] = {9, 9};
    CTRL_GetButton(1, buttons);
    EXPECT_THAT(buttons, ElementsAre(0, 9));
}

TEST_F(Config, AddressesChangeOnlyWhileClosed) {
    CTRLCONFIG edit = config();
    edit.cardConfig[0].memAddress = 0xC8800;
    edit.cardConfig[1].formatType = 2;
    EXPECT_EQ(CTRL_UpdateConfig(&edit), 0);
    ASSERT_EQ(open(), 0);
    card2.insertCoin();
    EXPECT_EQ(CTRL_GetCredit(1), 1);

    edit = config();
    edit.cardConfig[0].ioAddress = 0x200;
    edit.cardConfig[0].micOffset = 5;
    EXPECT_EQ(CTRL_UpdateConfig(&edit), -6214);
    EXPECT_EQ(edit.cardConfig[0].ioAddress, 0x300u);
    EXPECT_EQ(edit.cardConfig[0].micOffset, 5);
    edit.cardConfig[1].formatType = 1;
    EXPECT_EQ(CTRL_UpdateConfig(&edit), -6204);
    edit.cardConfig[0].gloamcapState = 1;
    EXPECT_EQ(CTRL_UpdateConfig(&edit), -6200);
}

TEST_F(Config, AFaultyCardStaysClosedAndTheOtherWorks) {
    using Faults = boards::FormatCard::Faults;
    const std::pair<Faults, INT32> kFaults[] = {
        {{.absent = true}, -6154}, {{.badIdentity = true}, -6154}, {{.processorStopped = true}, -6153}};
    card2.setButton(boards::FormatCard::Button::Link, true);
    for (const auto& [faults, code] : kFaults) {
        card1.faults = faults;
        EXPECT_EQ(open(), code);
        UINT32 buttons[2];
        CTRL_GetButton(3, buttons);
        EXPECT_THAT(buttons, ElementsAre(0, 2));
        EXPECT_EQ(CTRL_GetCredit(1), 0);
        EXPECT_EQ(CTRL_Close(), 0);
    }
}

}  // namespace
