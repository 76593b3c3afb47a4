#include "video/video.h"

#include "frame/load_balance.h"
#include "link/card.h"
#include "pc/file.h"
#include "pix_fixture.h"

using testing::ElementsAre;

namespace {

constexpr char kSplitChannel[] =
    "VIDEO1 0x240 PAL_DUAL_32\n"
    "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200 1 0 0.5\nPROC 0x208 2 0.5 1\n"
    "CHANNEL2\nVIDEO1 BUSB\nPROC 0x210 3\n";

class Video : public test::PixTest {
protected:
    // Entries of a DPRAM table, which must be the same in both banks.
    std::vector<int> entries(UINT32 device, std::initializer_list<UINT32> addresses) {
        std::vector<int> values;
        for (const UINT32 address : addresses) {
            UINT8 first = 0, second = 0;
            PIX_ReadVideoDPRAM(config().videoCard, device, 0, address, &first);
            PIX_ReadVideoDPRAM(config().videoCard, device, 1, address, &second);
            values.push_back(first == second ? first : -1);
        }
        return values;
    }

    UINT32 ramdac(UINT32 bus, UINT32 palette, UINT8 entry) {
        UINT32 value = 0;
        PIX_ReadVideoRAMDAC(config().videoCard, bus, palette, entry, &value);
        return value;
    }

    void balance(UINT32 upperTime, UINT32 lowerTime) {
        pix::writeLong(cards[0], 0x212C, upperTime);
        pix::writeLong(cards[1], 0x212C, lowerTime);
        ASSERT_EQ(PIXI_LoadManagement(), 0);
    }

    void showABitmapAtTheTop() {
        const INT32 dot = loadBitmap(test::targaFile(1, 1, 32, "bgra"));
        PIXBITMAP blit{.bitmap = dot, .srcdx = 1, .srcdy = 1, .dstdx = 351, .dstdy = 200};
        PIXMODEL model{.id = PIX_ID_SCREEN_BLIT, .data = &blit, .update = PIX_UPDATE_ALL};
        PIXWINDOW window{0, 350, 0, 286, 175, 143, 90, 0, 1, 1000, 0, PIX_VIEW1, 0, PIX_UPDATE_ALL};
        PIX_SetModel(0, &model);
        PIX_AddModelToView(0, PIX_VIEW1);
        PIX_SetWindow(PIX_WINDOW1, &window);
        PIX_SwitchWindow(PIX_CHANNEL1, PIX_WINDOW1, PIX_ON);
    }

    const PIXPROCCARD* cards = config().channel[0].procCard;
};

TEST_F(Video, TheLineTableNamesEachLinesCardOnBothBuses) {
    start(kSplitChannel);
    EXPECT_THAT((std::array{cards[0].topLine, cards[0].bottomLine, cards[1].topLine, cards[1].bottomLine}),
                ElementsAre(0, 285, 286, 573));
    EXPECT_THAT(entries(6, {22, 23, 165, 166, 309, 310}), ElementsAre(0, 0x31, 0x31, 0x32, 0x32, 0));
    EXPECT_THAT(entries(6, {334, 335, 477, 478, 621, 622}), ElementsAre(0, 0x31, 0x31, 0x32, 0x32, 0));
}

TEST_F(Video, APixelIsReadFromTheCardThatHasItsLine) {
    start(kSplitChannel);
    for (const INT16 y : {142, 143}) {
        const PIXCOL colour{UINT8(y)};
        PIXCOL read{};
        PIX_SetPixel(5, y, &colour);
        PIX_ReadPixel(5, y, &read);
        EXPECT_EQ(read.red, y);
    }
}

TEST_F(Video, SixteenBitLinesComeOneEarlyAndStopAtTheLastActiveLine) {
    start("VIDEO1 0x240 PAL_MONO_16\nCHANNEL1\nVIDEO1 BUSA\nLORES\nPROC 0x200");
    EXPECT_EQ(cards[0].bottomLine, 573u);
    EXPECT_THAT(entries(6, {21, 22, 308, 309}), ElementsAre(0, 1, 1, 0));
}

TEST_F(Video, WritesTheTimingTables) {
    start(kSplitChannel);
    EXPECT_THAT(entries(2, {31, 32, 64}), ElementsAre(0x80, 0x96, 0xB7));
    EXPECT_THAT(entries(3, {0, 1, 137, 138, 140, 858}), ElementsAre(0x60, 0xC0, 0xC0, 0x80, 0x05, 0xD0));
    EXPECT_THAT(entries(4, {862}), ElementsAre(0x7F));
    EXPECT_THAT(entries(5, {0, 23, 624}), ElementsAre(0xBB, 0xC0, 0x79));
}

TEST_F(Video, GammaAndFadeActOnOneBus) {
    start();
    EXPECT_EQ(ramdac(0, 0, 64), 0x7F7F7Fu);
    EXPECT_EQ(ramdac(0, 2, 0), 0xFFu);
    PIX_SetGammaCorrection(1, 1);
    PIX_SetChannelFade(2, 0.5f);
    EXPECT_EQ(ramdac(0, 0, 255), 0xFFFFFFu);
    EXPECT_EQ(ramdac(0, 0, 64), 0x404040u);
    EXPECT_EQ(ramdac(1, 0, 64), 0x3F3F3Fu);
    PIX_SetChannelFade(2, 7);
    EXPECT_EQ(ramdac(1, 0, 64), 0x7F7F7Fu);
    EXPECT_EQ(PIX_SetGammaCorrection(4, 1), -1500);

    open();
    EXPECT_EQ(ramdac(1, 0, 255) | ramdac(1, 2, 0), 0u);
}

TEST_F(Video, APixelSizeTakesInBothBusesOfTheCard) {
    start();
    EXPECT_EQ(PIX_SetPixelSize(1, 0x100), -1103);
    EXPECT_EQ(PIX_SetPixelSize(1, 0x200), 3);
    EXPECT_EQ(PIX_GetPixelSize(2), 0x200);
    EXPECT_EQ(boardLong(0x2104, 2), 0x2221u);
}

TEST_F(Video, AMultiVideoCardNeedsItsBitList) {
    open("MULTIVIDEO1 0x250 MULTI_PAL_16 c:\\system\\multivid.bit\nCHANNEL1\nMULTIVIDEO1 BUSA\nPROC 0x200");
    EXPECT_EQ(PIX_InitChannel(1, -1), -1992);
    pc.write("c:\\system\\multivid.bit", "");
    EXPECT_EQ(PIX_InitChannel(1, -1), -1994);
    EXPECT_EQ(pc.takeOutput(), "Insufficent data in config file\n");

    pc::removeFile("c:\\system\\multivid.bit");
    pc.install("system");
    ASSERT_EQ(PIX_InitChannel(1, -1), 0);
    EXPECT_EQ(boards.picture(0).width, 338);
    recordCommands();
    PIX_SetPixelSize(1, 0);
    PIX_SetPixelSize(1, 0x200);
    EXPECT_THAT(recorder.take(), ElementsAre(61, 0xF020, 61, 0xD020));
}

TEST_F(Video, ClocksEachNumberIntoTheFpga) {
    PIXVIDEOCARD card{.type = 2, .ioAddr = recorder.kPort, .configFile = "c:\\bits"};
    pc.write("c:\\bits", "1,0,\r\n");
    EXPECT_EQ(PIXI_ConfigFPGA(&card), -1995);
    recorder.take();

    recorder.answer = 4;
    PIXI_ConfigFPGA(&card);
    std::vector expected{0, 3, 0x0B, 0x0F, 0x0B, 0x03, 0x07, 0x03};
    for (int clock = 0; clock < 11; ++clock) expected.insert(expected.end(), {0xFB, 0xFF, 0xFB});
    expected.push_back(3);
    EXPECT_EQ(recorder.take(), expected);
}

TEST_F(Video, ASlowCardGivesUpLinesAndTheTableFollowsAFrameLater) {
    start(std::string("LOADMANAGEMENT ON\n") + kSplitChannel);
    balance(0, 0);
    balance(1003, 997);
    EXPECT_EQ(cards[0].bottomRatio, 0.5f);

    balance(1200, 800);
    EXPECT_FLOAT_EQ(cards[0].bottomRatio, 0.475f);
    EXPECT_FLOAT_EQ(cards[1].topRatio, 0.475f);
    EXPECT_EQ(PIXI_ReadLong(&cards[0], 0x2110), 135u);
    EXPECT_EQ(PIXI_ReadLong(&cards[1], 0x210C), 136u);
    EXPECT_THAT(entries(6, {159}), ElementsAre(0x31));

    balance(1000, 1000);
    balance(1000, 1000);
    EXPECT_THAT(entries(6, {158, 159}), ElementsAre(0x31, 0x32));
}

TEST_F(Video, NoBandIsBalancedAway) {
    start(std::string("LOADMANAGEMENT ON\n") + kSplitChannel);
    for (int frame = 0; frame < 20; ++frame) balance(~0u, 1);
    EXPECT_THAT(cards[1].topLine, testing::AnyOf(2, 4));
    for (int frame = 0; frame < 20; ++frame) balance(0, 1000);
    EXPECT_THAT(cards[1].topLine, testing::AnyOf(568, 570));
}

TEST_F(Video, BandsMoveInTheSynchroniseOnlyIfAskedFor) {
    for (const std::string setting : {"OFF", "ON"}) {
        start("LOADMANAGEMENT " + setting + "\nVIDEO1 0x240 PAL_MONO_32\nCHANNEL1\nVIDEO1 BUSA\n" +
              "PROC 0x200 1 0 0.9\nPROC 0x208 2 0.9 1");
        showABitmapAtTheTop();
        for (int frame = 0; frame < 3; ++frame) {
            PIX_RenderSwap();
            EXPECT_EQ(PIX_GetRenderStatus(), 2);
            EXPECT_EQ(PIX_SyncRender(), 0);
            EXPECT_EQ(PIX_GetRenderStatus(), 0);
        }
        EXPECT_EQ(cards[0].bottomRatio < 0.9f, setting == "ON");
    }
}

}  // namespace
