// Bitmaps, in the scene and drawn at once, and text.
#include "tests/boards/graphics/looks_like.h"
#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

class Blits : public testing::Test, public Stage {
protected:
    Blits() {
        const PIXCOL ground = colourOf(kGround);
        PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &ground);
        frame();
    }

    PIXBITMAP packed(UINT16 format, int width, int height, const pc::Bytes& bytes) {
        const int depth = format == PIX_FORMAT_1BIT ? 1 : format == PIX_FORMAT_2BIT ? 4 : 16;
        return {.bitmap = PIX_LoadBitmap(file(targaFile(width, height, depth, bytes)), format),
                .srcdx = INT16(width),
                .srcdy = INT16(height),
                .dstdx = float(width),
                .dstdy = float(height)};
    }

    // A blit must look the same as a model as when drawn at once.
    void expectPixels(PIXBITMAP blit, const pc::Image& expected) {
        for (const bool atOnce : {true, false}) {
            const UINT32 slot = atOnce ? 511 : showBlit(blit);
            if (atOnce) PIX_DrawBitmap(&blit);
            frame();
            for (int y = 0; y < expected.height; ++y)
                for (int x = 0; x < expected.width; ++x)
                    EXPECT_THAT(at(x, y), LooksLike(expected.at(x, y))) << blit.mode << ": " << x << ", " << y;
            PIX_RemoveModelFromView(slot, PIX_ALL_VIEWS);
        }
    }

    static constexpr std::uint32_t kGround = 0x202020;
    const pc::Image four_ = imageOf(2, {kRed, kGreen, kBlue, kWhite});
};

TEST_F(Blits, MaskAndTransparency) {
    PIXBITMAP blit = bitmap(four_);
    blit.maskcolor = colourOf(kRed);
    blit.transparency = 128;
    expectPixels(blit, four_);
    for (const UINT16 mode : {UINT16(PIX_BLIT_MASK | PIX_BLIT_TRANSPARENCY), PIX_BLIT_MASK_TRANSPARENCY}) {
        blit.mode = mode;
        expectPixels(blit, imageOf(2, {kGround, 0x109010}));
    }
    blit.transparency = 256;
    expectPixels(blit, imageOf(2, {kGround, kGreen}));
    blit.transparency = 0;
    expectPixels(blit, imageOf(2, {kGround, kGround}));
}

TEST_F(Blits, ScaledOffTheEdgeOversizedAndEmpty) {
    PIXBITMAP blit = bitmap(four_, -1, -1);
    blit.dstdx = blit.dstdy = 4;
    expectPixels(blit, imageOf(4, {kRed, kGreen, kGreen, kGround, kBlue, kWhite, kWhite, kGround}));

    blit = bitmap(four_);
    blit.srcx = blit.srcy = 1;
    expectPixels(blit, imageOf(2, {kWhite, kGround, kGround, kGround}));
    blit.dstdx = 0;
    expectPixels(blit, imageOf(1, {kGround}));
}

// A scene is drawn in strips of 32 rows, and each row must show once, on either side of a strip's edge.
TEST_F(Blits, RowsOnBothSidesOfAStripsEdge) {
    struct Case {
        INT16 top;
        int height;
        int redRows;
        int blueRows;
    };
    for (const auto [top, height, redRows, blueRows] : {
             Case{30, 4, 2, 2},
             Case{28, 4, 2, 2},
             Case{31, 1, 0, 1},
             Case{31, 2, 1, 1},
             Case{0, 70, 35, 35},
         }) {
        PIXBITMAP blit = bitmap(imageOf(1, {kRed, kBlue}), 0, top);
        blit.dstdy = float(height);
        pc::Image expected(1, 80, kGround);
        for (int row = 0; row < redRows + blueRows; ++row) expected.at(0, top + row) = row < redRows ? kRed : kBlue;
        expectPixels(blit, expected);
    }
}

TEST_F(Blits, PackedBitmapsTakeTheirColoursFromTheMode) {
    PIXBITMAP oneBit = packed(PIX_FORMAT_1BIT, 8, 2, {0b1000'0000, 0b0100'0000});
    oneBit.startcolor = colourOf(0xC80004);
    oneBit.endcolor = colourOf(0x006484);
    oneBit.mode = PIX_BLIT_COLOUR;
    expectPixels(oneBit, imageOf(2, {0xC80004, kGround, kGround, 0xC80004}));
    oneBit.mode = PIX_BLIT_RAMP;
    expectPixels(oneBit, imageOf(2, {0x961924, kGround, kGround, 0x324B64}));

    PIX4COLPALETTES palettes{};
    std::ranges::transform(four_.pixels, palettes.palette[31], [](std::uint32_t colour) { return colourOf(colour); });
    PIX_DownloadColourPalettes(0x80000002, &palettes);
    PIXBITMAP twoBit = packed(PIX_FORMAT_2BIT, 4, 1, {0b00'01'10'11});
    twoBit.mode = PIX_BLIT_PALETTE;
    twoBit.paletteNumber = 31;
    expectPixels(twoBit, imageOf(4, {kGround, kGreen, kBlue, kWhite}));

    expectPixels(packed(PIX_FORMAT_VST, 1, 1, {0x0A, 0x5C}), imageOf(1, {0xCC55AA}));
}

TEST_F(Blits, TextureShowsThroughTheBitmapsShape) {
    PIXBITMAP blit = packed(PIX_FORMAT_1BIT, 8, 1, {0b1101'0000});
    blit.mode = PIX_BLIT_TEXTURE;
    blit.texture = PIX_LoadTexture(file(textureFile({four_})));
    showBlit(blit);
    frame();
    EXPECT_THAT((std::array{at(0, 0), at(1, 0), at(2, 0), at(3, 0)}),
                testing::ElementsAre(kRed, kGreen, kGround, kGreen));
}

TEST_F(Blits, ScreenBlitsShareTheModelsOrder) {
    showBlit(bitmap({200, 200, kRed}), 1000);
    showBlit(bitmap({5, 5, kWhite}), 1000);
    show({panel(0, 1, 0, 1, 2), {kBlue}}, 1000);
    show({panel(-1000, 0, 0, 1000, 10000), {kGreen}}, 1010);
    frame();
    EXPECT_EQ(count(kWhite), 25);
    EXPECT_EQ(count(kBlue), 0);
    EXPECT_EQ(count(kGreen), 100);
}

TEST_F(Blits, WorldBlitStandsOnItsAnchorShrinksAndIsDepthTested) {
    PIXBITMAP tree = bitmap({2, 2, kGreen});
    tree.dstdx = 40;
    tree.dstdy = tree.dstoffy = 60;
    tree.dstoffx = 20;
    showBlitAt({0, 200, 0}, tree);
    showBlitAt({0, -200, 0}, tree);
    show({panel(0, 50, 0, 10, 100), {kRed}});
    show({panel(-300, 0, 0, 300, 300), {kBlue}});
    frame();
    EXPECT_EQ(count(kGreen), 20 * 30 - 10 * 10);
    EXPECT_EQ(at(90, 70), kGreen);
    EXPECT_EQ(at(90, 99), kGreen);
}

TEST_F(Blits, TextInEachFontMode) {
    pc::Image sheet(64, 4);     // characters of 2 x 1
    sheet.at(2, 2) = kWhite;    // 'A'
    sheet.at(5, 3) = 0x808080;  // 'b'
    const INT32 handle = PIX_LoadFont(file(targaFile(sheet)), PIX_FORMAT_VST);
    const struct {
        UINT16 mode;
        std::uint32_t expected[5];
    } cases[] = {
        {0, {kWhite, kBlack, kBlack, 0x808080, kWhite}},
        {PIX_FONT_MASK, {kWhite, kGround, kGround, 0x808080, kWhite}},
        {PIX_FONT_PEN | PIX_FONT_PAPER, {kRed, kBlue, kBlue, 0x800080, kRed}},
        {PIX_FONT_MASK | PIX_FONT_TRANSPARENCY | PIX_FONT_PEN, {0x901010, kGround, kGround, 0x581818, 0x901010}},
    };
    for (const auto& one : cases) {
        const PIXFONT font{one.mode, handle, colourOf(kBlack), 128, colourOf(kRed), colourOf(kBlue)};
        PIX_Printf(&font, 10, 20, "AbA");
        frame();
        for (int x = 10; const std::uint32_t expected : one.expected)
            EXPECT_THAT(at(x++, 20), LooksLike(expected)) << one.mode;
    }
}

}  // namespace
}  // namespace test
