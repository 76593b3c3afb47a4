// Figures, drawn straight into the buffer on display.
#include "tests/boards/graphics/looks_like.h"
#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

using Rows = std::vector<std::string>;

class Figures : public testing::Test, public Stage {
protected:
    Figures() { PIX_SetDrawBuffer(0); }

    // The top left corner of the picture must look like this; it is wiped afterwards.
    void expectDrawn(const Rows& expected) {
        Rows drawn = expected;
        for (std::size_t y = 0; y < drawn.size(); ++y)
            for (std::size_t x = 0; x < drawn[y].size(); ++x) drawn[y][x] = at(x, y) == kWhite ? '#' : '.';
        EXPECT_EQ(drawn, expected);
        PIX_SetPenColor(&black_);
        PIX_FillRectangle(-5, -5, 20, 20);
        PIX_SetPenColor(&white_);
    }

    const PIXCOL black_ = colourOf(kBlack), white_ = colourOf(kWhite);
};

TEST_F(Figures, Outlines) {
    PIX_DrawLine(5, 2, 0, 0);
    PIX_DrawPoint(0, 2);
    expectDrawn({"##.....", "..##...", "#...##."});
    PIX_DrawRectangle(3, 2, 0, 0);
    expectDrawn({"####.", "#..#.", "####.", "....."});
    const INT16 corners[][2] = {{0, 0}, {2, 2}, {4, 0}};
    PIX_DrawPolyLine(3, corners);
    expectDrawn({"#...#", ".#.#.", "..#.."});
    PIX_DrawCircle(2, 2, 2);
    expectDrawn({".###..", "#...#.", "#...#.", "#...#.", ".###.."});
    PIX_SetLinePattern(0xC8000001);
    PIX_DrawLine(0, 0, 32000, 0);
    expectDrawn({"##..#..........................###.."});
}

TEST_F(Figures, Fills) {
    PIX_FillCircle(0, 2, 2);
    expectDrawn({"##..", "###.", "###.", "###.", "##..", "...."});
    PIX_FillTrapezoid(2 << 16, 3 << 16, -0x10000, 0x8000, 1, 3);
    expectDrawn({"......", "..##..", ".###..", "#####.", "......"});

    const PIXCOL red = colourOf(kRed);
    PIX_FillRectangle(0, 0, 0, 0);
    PIX_FillTranslucentRectangle(0, 0, 1, 0, &red);
    EXPECT_THAT(at(0, 0), LooksLike(0xFF8080));
    EXPECT_THAT(at(1, 0), LooksLike(0x800000));
}

TEST_F(Figures, ClippingWindowAndOffset) {
    PIX_SetClippingWindow(1, 1, 2, 2);
    PIX_FillCircle(0, 0, 65535);
    expectDrawn({"....", ".##.", ".##.", "...."});
    PIX_SetDrawBufferOffset(PIX_CHANNEL1, 2, 1);
    PIX_DrawPoint(0, 0);
    expectDrawn({"....", "..#.", "...."});
}

TEST_F(Figures, CopiesFlipAndMayOverlap) {
    PIX_DrawPoint(0, 0);
    for (UINT16 flip = 0; flip < 4; ++flip) PIX_CopyArea(0, 0, 2, 2, 3 + 3 * flip, 0, flip);
    expectDrawn({"#..#...#......", ".........#...#"});
    PIX_DrawPoint(0, 0);
    PIX_CopyArea(0, 0, 3, 1, 1, 0, 0);
    expectDrawn({"##.."});
}

TEST_F(Figures, APixelIsReadBackAndTheChannelIsThenIdle) {
    const PIXCOL set = colourOf(0x123456);
    PIX_SelectChannels(PIX_CHANNEL2);
    PIX_SetPixel(350, 246, &set);
    PIXCOL read{};
    PIX_ReadPixel(350, 246, &read);
    EXPECT_EQ(pc::rgb(read.red, read.green, read.blue), 0x123456u);
    EXPECT_EQ(PIX_GetChannelStatus(PIX_ALL_CHANNELS), 0u);
    EXPECT_EQ(at(350, 246, 0), kBlack);
}

}  // namespace
}  // namespace test
