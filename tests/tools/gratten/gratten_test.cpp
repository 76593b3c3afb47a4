#include <gmock/gmock.h>

#include "pc/bytes.h"
#include "tests/support/run.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

std::string bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

std::string longs(std::initializer_list<std::uint32_t> values) {
    pc::ByteWriter writer(std::endian::big);
    for (const std::uint32_t value : values) writer.u32(value);
    return std::string(pc::charactersOf(writer.bytes()));
}

std::string header(int type, int width, int height, int bits, int identification = 0) {
    return bytes({identification, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, width, width >> 8, height, height >> 8, bits, 0});
}

struct Gratten : testing::Test {
    test::Outcome run(std::vector<std::string> arguments) { return test::run(folder, {"gratten", arguments}); }

    test::ScratchFolder folder;
};

TEST_F(Gratten, ClipsAndAveragesEveryMapFromTheFullBitmap) {
    // Reds 1 1 1 1 above 0 1 1 2. Their mean is 1; the mean of the truncated means 0 and 1 would be 0.
    const std::string rows = bytes({8, 4, 1, 8, 4, 1, 8, 4, 1, 8, 4, 1, 9, 9, 9}) +
                             bytes({0, 4, 0, 0, 4, 1, 0, 4, 1, 0, 4, 2, 9, 9, 9}) + std::string(15, 9);
    folder.write("wall.vst", header(2, 5, 3, 24) + rows);
    const auto outcome = run({"wall", "/m", "/v", "/d"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output,
                EndsWith("\n\nSource File     : wall.vst\nDestination File: wall.tex\n\n"
                         "Bitmap size : 5 x 3\nPixel size  : 24 bits\n\n"
                         "Clipping width to 4\nClipping height to 2\n"
                         "\nReading bitmap.... Converting file....\n"
                         "Calculating a 4 x 2 texture\nCalculating a 2 x 1 texture\n"
                         "Calculating a 1 x 1 texture\n"
                         "\nSaving mipmaps to file ...\nSaving header ...         \n"
                         "Saving map  0 ...       \nSaving map  1 ...       \nSaving map  2 ...       \n"));
    EXPECT_EQ(folder.read("wall.tex"),
              "TEX 0103" + longs({12, 108, 0x02000000, 1, 2, 1, 28, 72, 92}) +
                  longs({64, 32, 4, 0x080401, 0x080401, 0x080401, 0x080401, 0x000400, 0x000401, 0x000401, 0x000402}) +
                  longs({33, 1, 3, 0x040400, 0x040401}) + longs({2, 2, 2, 0x040401}));
}

TEST_F(Gratten, WritesSixteenBitTexelsUnderTheSourcesName) {
    folder.write("a.tga", header(2, 2, 1, 32) + bytes({255, 255, 255, 0, 0x1F, 0x2F, 0x3F, 0}));
    folder.write("out/other", "");
    EXPECT_EQ(run({"a.tga", "out\\", "/s"}).status, 0);
    EXPECT_EQ(folder.read("out/a.tex"), "TEX 0103" + longs({12, 36, 0x03000000, 0xFFFFFFFF, 1, 0, 20, 32, 0, 3}) +
                                            bytes({0x0F, 0xFF, 0x01, 0x23}));
}

TEST_F(Gratten, ReadsEveryKindOfPixelData) {
    std::string withColourMap = header(1, 2, 1, 24);
    withColourMap[1] = withColourMap[5] = 1;
    withColourMap[7] = 24;
    const std::pair<const char*, std::string> cases[] = {
        {"5:5:5", header(2, 2, 1, 16) + bytes({0x00, 0xFC, 0x00, 0x7C})},
        {"identification", header(2, 2, 1, 24, 3) + "abc" + bytes({0, 0, 248, 0, 0, 248})},
        {"colour map", withColourMap + "abc" + bytes({0, 0, 248, 0, 0, 248})},
        {"packets longer than the raw pixels", header(10, 2, 1, 24) + bytes({0, 0, 0, 248, 0, 0, 0, 248})},
        {"a run past the end", header(9, 2, 1, 32) + bytes({0xFF, 0, 0, 248, 7})},
    };
    for (const auto& [name, file] : cases) {
        folder.write("red.vst", file);
        EXPECT_EQ(run({"red"}).status, 0) << name;
        EXPECT_THAT(folder.read("red.tex"), EndsWith(longs({32, 0, 3, 248, 248}))) << name;
    }
}

TEST_F(Gratten, BadInputFailsAndLeavesTheOldTexture) {
    const std::pair<std::string, const char*> cases[] = {
        {header(3, 1, 1, 8) + "x", "Unsupported Targa format\n"},
        {header(1, 1, 1, 8) + "x", "8 bits per pixel not supported\n"},
        {header(2, 1, 1, 0) + "xxxx", "Unsupported Targa format\n"},
        {header(2, 0, 1, 24), "Unsupported Targa format\n"},
        {header(10, 65535, 65535, 24), "Could not allocate memory for bitmap\n"},
        {"", "Targa file is cut short\n"},
        {header(2, 2, 1, 24) + "12345", "Targa file is cut short\n"},
        {header(2, 1, 1, 24, 200) + "123", "Targa file is cut short\n"},
        {header(10, 4, 1, 24) + bytes({0x81, 1, 2, 3}), "Targa file is cut short\n"},
    };
    folder.write("bad.tex", "old");
    for (const auto& [file, message] : cases) {
        folder.write("bad.vst", file);
        const auto outcome = run({"bad"});
        EXPECT_EQ(outcome.status, 1) << message;
        EXPECT_THAT(outcome.output, EndsWith(std::string("\n ERROR: ") + message));
        EXPECT_EQ(folder.read("bad.tex"), "old");
    }
}

TEST_F(Gratten, ReportsFilesThatItCannotReach) {
    EXPECT_THAT(run({"dot"}).output, EndsWith("\n ERROR: Source file dot.vst not found\n"));
    folder.write("dot.vst", header(2, 1, 1, 24) + "123");
    const auto outcome = run({"dot", "nowhere\\x"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, EndsWith("\n ERROR: Destination file nowhere\\x.tex not found\n"));
}

TEST_F(Gratten, NeverReplacesItsSource) {
    const std::string bitmap = header(2, 1, 1, 24) + "123";
    folder.write("dot.vst", bitmap);
    EXPECT_EQ(run({"dot", "DOT.VST"}).status, 1);
    EXPECT_EQ(folder.read("dot.vst"), bitmap);
}

TEST_F(Gratten, ShowsItsUsage) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"a", "/?"}, {"a", "/M"}, {"a", "b", "c"}}) {
        EXPECT_THAT(run(arguments).output, HasSubstr("\n\nUsage: gratten srcfile [dstfile] [/v][/?]\n\nwhere: "));
    }
}

}  // namespace
