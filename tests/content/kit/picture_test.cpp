#include "content/kit/base/random.h"
#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/flic/flic_file.h"
#include "content/kit/picture/lettering.h"
#include "pc/bytes.h"
#include "tests/content/kit/kit_fixture.h"

namespace kit {
namespace {

using Pictures = KitFixture;

Picture pictureOf(int width, const std::vector<Color>& pixels) {
    Picture picture(width, static_cast<int>(pixels.size()) / width);
    for (int i = 0; i < std::ssize(pixels); ++i) picture.set(i % width, i / width, pixels[i]);
    return picture;
}

TEST_F(Pictures, BitmapsAreLinearBottomUpAndOnlyClearPixelsHaveTheMask) {
    const Picture picture = pictureOf(2, {0xFF8000, kBlack, kClear, Color(0x0000FF, 0.6)});
    saveBitmap(out, "a.vst", picture, {.mask = kBlackMask});
    EXPECT_EQ(fileFrom("a.vst", 12), (Bytes{2, 0, 2, 0, 32, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 64, 255, 0, 1, 0, 0, 0}));
    saveBitmap(out, "b.vst", picture, {.mask = kBlackMask, .sixteenBit = true});
    EXPECT_EQ(fileFrom("b.vst", 16), (Bytes{16, 0, 0, 0, 0x0F, 0, 0, 0x4F, 1, 0}));
    saveTexture(out, "c.tex", picture, {.mask = StoredColor{240, 240, 240}}, Mipmaps::Without);
    EXPECT_EQ(fileFrom("c.tex", 48), (Bytes{0, 0, 64, 255, 0, 0, 0, 0, 0, 240, 240, 240, 0, 255, 0, 0}));
}

TEST_F(Pictures, PackedBitmapsArePaddedAndTopDown) {
    const Picture picture = pictureOf(3, {kWhite, kClear, 0xF01010, kBlack, 0x10F010, kClear});
    saveStencil(out, "a.vst", picture);
    EXPECT_EQ(fileFrom("a.vst", 12), (Bytes{8, 0, 2, 0, 1, 0, 0b1010'0000, 0b0100'0000}));
    savePaletted(out, "b.vst", picture, {0x800000, 0x00FF00, kWhite});
    EXPECT_EQ(fileFrom("b.vst", 12), (Bytes{4, 0, 2, 0, 4, 0, 0b11'00'01'00, 0b01'10'00'00}));
}

TEST_F(Pictures, LimitsNameTheAsset) {
    EXPECT_THAT([&] { saveTexture(out, "odd.tex", Picture(3, 4)); }, FailsWith("odd.tex: its sides"));
    saveBitmap(out, "first.vst", Picture(200, 200));
    EXPECT_THAT([&] { saveBitmap(out, "first.vst", Picture(1, 1)); }, FailsWith("first.vst: made twice"));
    EXPECT_THAT([&] { saveBitmap(out, "second.vst", Picture(200, 200)); }, FailsWith("second.vst: 320036 bytes"));
    const auto snow = [](int) {
        Random random(1);
        return Picture::shaded(400, 200, [&](double, double) { return kWhite * random.unit(); });
    };
    EXPECT_THAT([&] { saveFlic(out, "snow.flc", 1, 40, snow); }, FailsWith("bytes in frame 0"));
}

TEST_F(Pictures, LetteringFillsItsBoxAndStaysInside) {
    Picture picture(60, 40);
    letter(picture, "MUCH TOO\nWIDE, gy", {10, 10, 40, 20}, {.outlineWidth = 1, .shadow = kBlack, .slant = 0.2});
    Shape ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).alpha > 0.5) ink += Shape::rectangle(Box(x, y, 1, 1));
        }
    }
    const Box box = ink.bounds();
    EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}), testing::ElementsAre(10, 10, 40, 20));
}

TEST_F(Pictures, AFlicHoldsWholeFramesAnEmptyOneAndTheRingFrame) {
    saveFlic(out, "a.flc", 3, 70, [](int frame) {
        Picture picture(300, 1, kBlack);
        if (frame > 0) picture.set(280, 0, kWhite);
        return picture;
    });
    const Bytes flic = file("a.flc");
    EXPECT_EQ(Bytes(flic.begin() + 4, flic.begin() + 20),
              (Bytes{0x12, 0xAF, 3, 0, 44, 1, 1, 0, 8, 0, 3, 0, 70, 0, 0, 0}));
    const auto frame = [](std::uint8_t size, std::uint8_t chunks) {
        return Bytes{size, 0, 0, 0, 0xFA, 0xF1, chunks, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    };
    const Bytes palette = {20, 0, 0, 0, 4, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0};
    const Bytes dark = {14, 0, 0, 0, 15, 0, 3, 127, 0, 127, 0, 46, 0, 0};
    const Bytes dot = {18, 0, 0, 0, 15, 0, 5, 127, 0, 127, 0, 26, 0, 255, 2, 19, 0, 0};
    pc::ByteWriter frames;
    frames.append(frame(50, 2)).append(palette).append(dark).append(frame(34, 1)).append(dot);
    frames.append(frame(16, 0)).append(frame(30, 1)).append(dark);
    EXPECT_EQ(fileFrom("a.flc", 128), frames.bytes());
}

TEST_F(Pictures, ASmallChangeInAFlicIsADelta) {
    saveFlic(out, "a.flc", 2, 70, [](int frame) {
        Picture picture(300, 2, kBlack);
        if (frame > 0) picture.set(280, 1, kWhite);
        return picture;
    });
    // The ring frame: nothing in row 0; in row 1 the longest skip and one pixel, then 24 more and the change.
    EXPECT_EQ(fileFrom("a.flc", file("a.flc").size() - 18),
              (Bytes{18, 0, 0, 0, 12, 0, 0, 0, 2, 0, 0, 2, 255, 1, 0, 24, 1, 0}));
}

TEST(Noise, Tiles) {
    EXPECT_NEAR(clouds(0.3, -0.01, 3), clouds(1.3, 0.99, 3), 1e-9);
    EXPECT_NEAR(cellAt(0.01, 0.99, 4).toEdge, cellAt(1.01, -0.01, 4).toEdge, 1e-9);
    EXPECT_NE(clouds(0.3, 0.3, 3, 4, 0), clouds(0.3, 0.3, 3, 4, 1));
}

}  // namespace
}  // namespace kit
