#include "pc/file.h"
#include "pix_fixture.h"

using namespace test;
using testing::ElementsAre;

namespace {

constexpr UINT32 kFli = 0xAF11, kFlc = 0xAF12;

std::string header(UINT32 frames, UINT32 magic = kFlc, UINT32 speed = 70) {
    return padded(littleLongs({0, frames << 16 | magic, 200 << 16 | 320, 0, speed}), 128);
}

std::string chunk(const std::string& data, UINT32 type = 0xF1FA) {
    return littleLongs({UINT32(16 + data.size()), 2 << 16 | type, 0, 0}) + data;
}

class Flic : public PixTest {
protected:
    Flic() {
        start();
        recordCommands();
    }

    INT32 openFlic(const std::string& file, INT32 dest = 0, UINT8* buffer = nullptr) {
        pc.write("c:\\a.flc", file);
        return PIX_OpenFlic("a.flc", dest, &info, buffer);
    }

    INT32 show(VBOOL wait = FALSE) { return PIX_ShowFlicFrame(16, 7, wait, &info); }

    static std::string frameArea(UINT32 size) { return std::string(pc::charactersOf(boardBytes(0x150000, size, 2))); }

    PIXFLICINFO info{};
};

TEST_F(Flic, LoopsPastThePrefixAndTheRingFrame) {
    ASSERT_EQ(openFlic(header(3) + chunk("prefix", 0xF100) + chunk("1.") + chunk("2.") + chunk("3.") + chunk("R.")), 0);
    EXPECT_EQ(std::tuple(info.width, info.height, info.frame, info.realSpeed), std::tuple(320, 200, 1, 1));
    std::string shown;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(info.loopCount, frame / 3);
        show();
        shown += frameArea(1);
    }
    EXPECT_EQ(shown, "12312");
    EXPECT_EQ(info.frame, 3);
}

TEST_F(Flic, TellsTheKernelsWhereToDraw) {
    loadBitmap(targaFile(1, 1, 16, "ab"));
    const INT32 texture = PIX_AllocTexture(1, 1, 0);
    const std::tuple<INT32, int, int> cases[] = {{0x40000000, 0x4016, 0x1200},
                                                 {PIX_FLIC_TEXTURE | texture, 0x8016, 0x1214},
                                                 {0x40000007, 0x4000, 0},
                                                 {0x10000001, 0x1000, 1}};
    for (const auto& [dest, high, low] : cases) {
        openFlic(header(1) + chunk(""), dest);
        show();
        PIX_CloseFlic();
        PIX_CloseFlic();
        EXPECT_THAT(recorder.take(), ElementsAre(54, 0x2000, 0, 54, high, low, 320, 200, 7, 16, 2, 54, 0x2000, 0));
    }
}

TEST_F(Flic, TheDelayFollowsTheFormat) {
    const std::array<INT32, 4> cases[] = {
        {kFlc, 70, 70, 50}, {kFlc, 0, 1, 1}, {kFli, 5, 50, 28}, {kFlc, 40000, 40000, 1}};
    for (const auto& [magic, fileSpeed, speed, delay] : cases) {
        openFlic(header(1, magic, fileSpeed) + chunk(""));
        EXPECT_EQ(info.speed, speed);
        const auto before = pc.clock.now();
        EXPECT_EQ(show(TRUE), delay);
        EXPECT_EQ((pc.clock.now() - before) / std::chrono::milliseconds(1), delay);
        PIX_CloseFlic();
    }
}

TEST_F(Flic, AFailedOpenLeavesThePlayerFree) {
    const std::pair<std::string, INT32> cases[] = {
        {header(1).substr(0, 127), -1851},
        {header(1, 0xAF13) + chunk(""), -1851},
        {header(1), -1853},
        {header(1) + chunk("data").substr(0, 19), -1853},
        {header(1) + littleLongs({15, 0xF1FA, 0, 0}), -1853},
        {header(1) + littleLongs({0, 0xF100, 0, 0}) + chunk(""), -1853},
        {header(1) + littleLongs({0x11000, 0xF1FA, 0, 0}), -1854},
    };
    for (const auto& [file, error] : cases) {
        EXPECT_EQ(openFlic(file), error);
        EXPECT_EQ(show(), -1856);
        EXPECT_EQ(pc::openFileCount(), 0);
    }
    EXPECT_EQ(PIX_OpenFlic("none.flc", 0, &info), -1850);
    EXPECT_EQ(openFlic(header(1) + chunk("")), 0);
    EXPECT_EQ(PIX_OpenFlic("a.flc", 0, &info), -1855);
    EXPECT_EQ(show(), 50);
}

TEST_F(Flic, AnOversizedFrameIsReplacedByTheOneBefore) {
    const std::string largest(0x10FFF - 16, 'a');
    pc::Bytes buffer(70000);
    ASSERT_EQ(openFlic(header(3) + chunk(largest) + chunk(std::string(90000, 'b')) + chunk("cc"), 0, buffer.data()), 0);
    EXPECT_EQ(show(), -1854);
    EXPECT_EQ(show(), 50);
    EXPECT_EQ(frameArea(0x11000), padded(largest, 0x11000));
    EXPECT_EQ(buffer[0], 'c');
}

}  // namespace
