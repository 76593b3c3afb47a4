#include "link/channel_io.h"
#include "pc/file.h"
#include "pc/runtime.h"
#include "pix_fixture.h"
#include "startup/kernel_loader.h"

using namespace std::string_literals;
using test::bigLongs;

namespace {

class Startup : public test::PixTest {
protected:
    void openWithKernelFiles() {
        pc.install("system");
        open("PIXPATH c:\\system\n"s + kTwoChannels);
    }
};

TEST_F(Startup, ANewPodStartsFromItsOwnFiles) {
    pc.install("config.qrc");
    pc.install("system");
    ASSERT_EQ(PIX_Open("01.05.65"), 0);
    EXPECT_EQ(PIX_InitChannel(1, -1, 1), 0);
    EXPECT_EQ(PIX_InitChannel(2, -1, 1), 0);
    EXPECT_EQ(config().activeChannels, 3u);
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
    EXPECT_EQ(std::pair(boards.picture(1).width, boards.picture(1).height), std::pair(351, 247));
    EXPECT_EQ(boardLong(0x2104, 2), 0x20002221u);
    EXPECT_EQ(boardLong(0x2108, 2), 2u);
    EXPECT_EQ(boardLong(0x2110, 2), 246u);
    EXPECT_EQ(pc::charactersOf(boardBytes(0xA008, 18)), "\0$VER:PIXB library"s);
}

TEST_F(Startup, RefusesAnotherVersion) {
    EXPECT_EQ(PIX_Open("01.05.66"), -1998);
    PIX_PrintError(0);
    PIX_PrintError(-1993);
    PIX_PrintVersion();
    EXPECT_EQ(pc.takeOutput(),
              "PIX ERROR (-1998) : ** FATAL ** Bad Library Version.\n"
              "PIX ERROR (-1993) : Unknown error code.\nPIX library v01.05.65\n");
    EXPECT_EQ(PIX_GetErrorText(0), nullptr);
}

TEST_F(Startup, AGivenModeKeepsTheWiringAndSurvivesReopening) {
    configure("VIDEO1 0x240 WIDENTSC_DUAL_16\nCHANNEL1\nVIDEO1 BUSA\nPROC 0x200");
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(PIX_Open("01.05.65"), 0);
        ASSERT_EQ(PIX_InitChannel(1, 0), 0);
        EXPECT_EQ(config().videoCard[0].videoMode, 0x24);
        EXPECT_EQ(std::pair(boards.picture(0).width, boards.picture(0).height), std::pair(702, 482));
        PIX_RenderSwap();
        EXPECT_EQ(PIX_SyncRender(), 0);
        PIX_Close();
    }
}

TEST_F(Startup, ChecksTheKernelFilesBeforeTouchingACard) {
    openWithKernelFiles();
    ASSERT_EQ(PIX_InitChannel(1, -1, 1), 0);
    EXPECT_EQ(PIX_InitChannel(1, -1, 2), -1993);
    EXPECT_EQ(PIX_InitChannel(4, -1, 1), -1500);

    const std::string good = pc.read("c:\\system\\maina.out");
    pc.write("c:\\system\\maina.out", good + "\0\0$VER:a newer version, v01.05.66\0"s);
    EXPECT_EQ(PIX_InitChannel(1, -1, 1), -1996);
    pc.write("c:\\system\\maina.out", good);
    pc.write("c:\\system\\mainb.out", "$VER:without its NUL v01.05.65");
    EXPECT_EQ(PIX_InitChannel(1, -1, 1), -1997);
    pc::removeFile("c:\\system\\mainb.out");
    EXPECT_EQ(PIX_InitChannel(1, -1, 1), -1991);
    PIX_SetPath("c:\\elsewhere");
    EXPECT_EQ(PIX_InitChannel(1, -1, 1), -1990);
    EXPECT_EQ(boards.picture(0).width, 351);
}

TEST_F(Startup, AnOldProcessorFailsButCountsAsActive) {
    boards.processorFaults(1).maskRevision = 8;
    open();
    EXPECT_EQ(PIX_InitChannel(3, -1), -1600);
    EXPECT_EQ(config().activeChannels, 3u);
    EXPECT_EQ(PIXI_TestProcessorMasks(3, 9), 2u);
}

TEST_F(Startup, NoWaitOnADeadCardLastsForEver) {
    boards.processorFaults(0).maskRevision = 0;
    open();
    EXPECT_EQ(PIX_InitChannel(1, -1), -1600);
    start("VIDEO1 0x240 PAL_MONO_32\nCHANNEL1\nVIDEO1 BUSA\nPROC 0x3A0");  // an empty slot reads all ones
    PIX_RenderSwap();
    EXPECT_EQ(PIX_SyncRender(), -1995);
    EXPECT_NE(PIX_GetProcessorStatus(), 0);
}

TEST_F(Startup, LoadsOnlyTextAndDataSections) {
    const auto section = [](UINT32 address, UINT32 size, UINT32 flags) {
        return bigLongs({0, 0, 0, address, size, 180, 0, 0, 0, 0, flags});
    };
    std::string bytes(40000, 'a');
    bytes.back() = 'z';
    const std::string image = test::padded(bigLongs({0x016D0003}), 48) + section(0x200000, 4, 0xA0) +
                              section(0x300000, 4, 0x200) + section(0x1F000, 40000, 0x40) + bytes;
    open();
    const auto load = [&](const std::string& file) {
        pc.write("c:\\k.out", file);
        return PIXI_LoadCoffFile(2, "k.out");
    };
    EXPECT_EQ(PIXI_LoadCoffFile(2, "k.out"), -1005);
    EXPECT_EQ(load("X" + image.substr(1)), -1006);
    for (const std::size_t size : {0, 19, 47, 179, 40179}) EXPECT_EQ(load(image.substr(0, size)), -1006) << size;
    EXPECT_EQ(boardLong(0x1F000, 2), 0u);

    ASSERT_EQ(load(image), 0);
    EXPECT_EQ(pc::charactersOf(boardBytes(0x1F000, 40001, 2)), bytes + '\0');
    EXPECT_EQ(boardLong(0x200000, 2) | boardLong(0x300000, 2) | boardLong(0x1F000, 1), 0u);
}

TEST_F(Startup, TheBuiltInImagesReadLikeTheFiles) {
    pc.install("system");
    UINT8 bytes[8000];
    ASSERT_EQ(PIXI_InternalCoffOpen(1), 1);
    PIXI_InternalCoffSeek(0, 2000);
    const INT32 size = PIXI_InternalCoffRead(bytes, sizeof bytes);
    EXPECT_EQ(std::string(bytes, bytes + size), pc.read("c:\\system\\mainb.out").substr(2000));
    EXPECT_EQ(PIXI_InternalCoffRead(bytes, 1), 0);
    EXPECT_EQ(PIXI_InternalCoffSeek(1, 0), -1999);
    EXPECT_EQ(PIXI_InternalCoffOpen(2), -1999);
}

TEST_F(Startup, AnAssertionEndsTheProgram) {
    EXPECT_THROW(PIX_Assert("no", "f", "a.c", 7), pc::ProgramExit);
    EXPECT_EQ(pc.takeOutput(), "\nPIX Assertion failed : File a.c, line 7\n\tFunction : f, no\n");
}

}  // namespace
