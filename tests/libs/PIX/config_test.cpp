#include "config/config.h"

#include "pix_fixture.h"

using testing::HasSubstr;

namespace {

class Config : public test::PixTest {
protected:
    INT32 read(const std::string& lines) {
        configure(lines);
        return PIX_GetConfig(&copy);
    }

    PIXCONFIG copy{};
};

TEST_F(Config, ReadsTheOneLineForms) {
    ASSERT_EQ(read("loadmanagement on\nFOO 1\n\nPIXPATH c:\\bin ; a comment\n"
                   "VIDEO2 0x300 WIDENONPAL_MONO_16\nMULTIVIDEO3 0x250 MULTI_16 fpga.bit\n"
                   "CHANNEL3\nVIDEO2 BUSB\nHIRES\nYFLIP\nPROC 0x200\nPROC 01010, 2, 0.5, 0.75, 0.1, 0.9\n"
                   "CHANNEL32\nMULTIVIDEO3 BUSD\n[SND]\nCHANNEL1\n"),
              0);
    EXPECT_EQ(copy.version, 10565);
    EXPECT_STREQ(copy.binPath, "c:\\bin");
    EXPECT_EQ(copy.loadManagement, 1);
    EXPECT_EQ(copy.procMemSize, 0x10000u);
    EXPECT_EQ(copy.validChannels, 0x80000004u);

    const PIXVIDEOCARD &video = copy.videoCard[1], &multi = copy.videoCard[2];
    EXPECT_EQ(std::tuple(video.ioAddr, video.videoMode, video.busBChannel, video.flags),
              std::tuple(0x300u, 0x203, 2u, 0x82u));
    EXPECT_EQ(std::tuple(multi.type, multi.videoMode, multi.busAChannel, multi.busDChannel, multi.flags),
              std::tuple(2u, 0x211, ~0u, 31u, 0x202u));
    EXPECT_STREQ(multi.configFile, "fpga.bit");

    const PIXCHANNEL& channel = copy.channel[2];
    EXPECT_EQ(channel.videoCard, &config().videoCard[1]);
    EXPECT_EQ(std::tuple(channel.noProc, channel.videoBus, channel.resolution, channel.videoFlags),
              std::tuple(2u, 1u, 0u, 1u));
    const auto fields = [](const PIXPROCCARD& c) {
        return std::tuple(c.ioAddr, c.memAddr, c.id, c.topRatio, c.bottomRatio, c.nearGeometry, c.farGeometry);
    };
    EXPECT_EQ(fields(channel.procCard[0]), std::tuple(0x200u, 0xE0000u, 1u, 0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(fields(channel.procCard[1]), std::tuple(0x208u, 0xE0000u, 2u, .5f, .75f, .1f, .9f));
}

TEST_F(Config, ReadsTheBlockForms) {
    ASSERT_EQ(read("VIDEO1\nLCD\nNTSC\nWIDE\nNONINTERLACED\n16BIT\nDUAL\nIOADDR 0x240\n"
                   "CHANNEL1\nPAL\nVIDEO1\nBUSB\nPROC\nIOADDR 0x210\nDISPLAY 0.5 1.0\nID 2"),
              0);
    EXPECT_EQ(copy.videoCard[0].videoMode, 0x227);
    EXPECT_EQ(copy.videoCard[0].ioAddr, 0x240u);
    EXPECT_EQ(copy.channel[0].videoBus, 1u);
    const PIXPROCCARD& card = copy.channel[0].procCard[0];
    EXPECT_EQ(std::tuple(copy.channel[0].noProc, card.ioAddr, card.topRatio, card.id), std::tuple(1u, 0x210u, .5f, 2u));
}

TEST_F(Config, RefusesBadLines) {
    std::string tooManyCards = "CHANNEL1\n";
    for (int card = 0; card < 31; ++card) tooManyCards += "PROC 0x200\n";
    const std::pair<std::string, INT32> cases[] = {
        {"CHANNEL1\nPIXPATH x", -1401},
        {"LOADMANAGEMENT maybe", -1401},
        {"VIDEO1 0x240 widepal_dual_16", -1401},
        {"VIDEO1\nVIDEO2", -1401},
        {"MULTIVIDEO1 0x250", -1401},
        {"CHANNEL1\nVIDEO1 BUSC", -1401},
        {"CHANNEL1\nHIRESX", -1401},
        {"CHANNEL1\nPROC\nDISPLAY 0.5", -1401},
        {"WIDE", -1401},
        {"CHANNEL33", -1402},
        {"VIDEO0 0x240 PAL_MONO_32", -1402},
        {"CHANNEL1\nPROC nowhere", -1402},
        {tooManyCards, -1402},
        {"PIXPATH " + std::string(144, 'x'), -1402},
        {"PROCMEM", -1406},
    };
    for (const auto& [lines, error] : cases) EXPECT_EQ(read(lines), error) << lines;
}

TEST_F(Config, IsReadOnceUntilTheCloseOrAnError) {
    EXPECT_EQ(PIX_GetConfig(&copy), -1400);
    pc.write("c:\\config.qrc", "[PIX]\nPIXPATH first");
    ASSERT_EQ(PIX_GetConfig(&copy), 0);
    pc.write("c:\\config.qrc", "[PIX]\nPIXPATH second");
    PIX_GetConfig(&copy);
    EXPECT_STREQ(copy.binPath, "first");
    PIX_Close();
    PIX_GetConfig(&copy);
    EXPECT_STREQ(copy.binPath, "second");
}

// The second channel's card stands where the recorder listens, so any word the library still sends it is seen.
TEST_F(Config, AReopeningForgetsTheChannelsThatTheFileNoLongerDeclares) {
    open("VIDEO1 0x240 WIDEPAL_DUAL_32\nCHANNEL1\nVIDEO1 BUSA\nPROC 0x200\nCHANNEL2\nVIDEO1 BUSB\nPROC 0x238\n");
    ASSERT_EQ(PIX_InitChannel(1, PIX_CONFIGURED_MODE), 0);
    PIX_Close();
    pc.write("c:\\config.qrc",
             "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\nVIDEO1 0x240 WIDEPAL_DUAL_32\n"
             "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\n");
    recorder.take();

    ASSERT_EQ(PIX_GetConfig(&copy), 0);
    EXPECT_EQ(std::pair(copy.validChannels, copy.activeChannels), std::pair(1u, 0u));
    EXPECT_EQ(copy.channel[1].noProc, 0u);
    EXPECT_EQ(copy.channel[1].videoCard, nullptr);
    copy.videoCard[0].videoMode = 0x24;  // a change taken back before the open outlives it
    ASSERT_EQ(PIX_UpdateConfig(&copy), 0);
    ASSERT_EQ(PIX_Open("01.05.65"), 0);
    EXPECT_EQ(config().videoCard[0].videoMode, 0x24);
    EXPECT_EQ(PIX_InitChannel(PIX_ALL_CHANNELS, PIX_CONFIGURED_MODE), 0);
    EXPECT_EQ(config().activeChannels, 1u);
    PIX_Close();
    EXPECT_THAT(recorder.take(), testing::IsEmpty());
}

TEST_F(Config, TakesBackOnlyWhatMayChange) {
    read(kTwoChannels);
    copy.videoCard[0].videoMode = 0x24;
    copy.channel[1].procCard[0].bottomRatio = 0.5f;
    copy.channel[1].procCard[0].farGeometry = 0.5f;
    copy.loadManagement = TRUE;
    ASSERT_EQ(PIX_UpdateConfig(&copy), 0);
    EXPECT_EQ(PIX_GetVideoStandard(2), 4);
    EXPECT_EQ(config().channel[1].procCard[0].bottomRatio, 0.5f);
    EXPECT_EQ(config().channel[1].procCard[0].farGeometry, 1);
    EXPECT_EQ(config().loadManagement, 0);

    copy.channel[0].noProc = 31;
    EXPECT_EQ(PIX_UpdateConfig(&copy), -1407);
    copy.channel[0].noProc = 1;
    copy.version = 10566;
    EXPECT_EQ(PIX_UpdateConfig(&copy), -1407);
}

TEST_F(Config, GivesThePictureSize) {
    read(
        "VIDEO1 0x240 WIDENTSC_MONO_32\nVIDEO2 0x250 NONPAL_MONO_16\n"
        "CHANNEL2\nVIDEO1 BUSA\nLORES\nCHANNEL3\nVIDEO2 BUSA\nHIRES\nCHANNEL4");
    INT32 width = -1, height = -1;
    EXPECT_EQ(PIX_GetResolution(1, &width, &height), -1500);
    EXPECT_EQ(PIX_GetResolution(8, &width, &height), -1405);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(PIX_GetResolution(7, &width, &height), 0x4000);
    EXPECT_EQ(std::pair(width, height), std::pair(176, 103));
    EXPECT_EQ(PIX_GetResolution(4, &width, &height), -1102);
    EXPECT_EQ(std::pair(width, height), std::pair(0, 0));
    EXPECT_EQ(pc.takeOutput(), "PIX_NONPAL\n");
    EXPECT_EQ(PIX_GetPixelSize(4), 0x200);
    EXPECT_EQ(PIX_GetPixelSize(0), -1103);
    EXPECT_EQ(PIX_GetVideoStandard(1), -1100);
}

TEST_F(Config, PrintsEachModeByItsLabel) {
    read(kTwoChannels);
    const std::pair<INT32, const char*> cases[] = {
        {0x227, "(0x00000227) Wide Non-interlaced NTSC DUAL 16 Bit Channels\n"},
        {0x008, ") LCD Non-interlaced PAL MONO 32 Bit Channel\n"},
        {0x211, ") Multi-Video Kessuro Spec 16 Bit Channel\n"},
        {0x009, ") Unknown video mode (0x00000009).\n"},
    };
    for (const auto& [mode, label] : cases) {
        config().videoCard[0].videoMode = mode;
        PIXI_PrintConfig();
        EXPECT_THAT(pc.takeOutput(), HasSubstr(label));
    }
}

}  // namespace
