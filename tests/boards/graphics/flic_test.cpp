// FLI and FLC frames, spelt out byte by byte.
#include "boards/graphics/kernel/flic_decoder.h"
#include "tests/boards/graphics/looks_like.h"
#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

struct Chunk {
    std::uint16_t type;
    pc::Bytes data;
};

pc::Bytes joined(const std::vector<Chunk>& chunks) {
    pc::ByteWriter out;
    for (const Chunk& chunk : chunks) out.u32(chunk.data.size() + 6).u16(chunk.type).append(chunk.data);
    return out.bytes();
}

class FlicChunks : public testing::Test {
protected:
    FlicChunks() {
        Chunk blues{4, {1, 0, 0, 0}};  // a count of 0 is 256: each index shows as itself
        for (int entry = 0; entry < 256; ++entry) blues.data.insert(blues.data.end(), {0, 0, std::uint8_t(entry)});
        decode({blues});
    }

    bool decode(const std::vector<Chunk>& chunks) { return decoder_.decode(joined(chunks), chunks.size(), 5, 3); }

    boards::graphics::FlicDecoder decoder_;
};

TEST_F(FlicChunks, EachKindOfPictureChunkWorksOnWhatTheLastLeft) {
    const struct {
        const char* name;
        Chunk chunk;
        std::vector<std::uint32_t> expected;
    } steps[] = {
        {"runs",
         {15, {0, 5, 1, /**/ 9, 0xFE, 2, 3, 3, 4, /**/ 1, 5, 5}},
         {1, 1, 1, 1, 1, 2, 3, 4, 4, 4, 5, 5, 5, 5, 5}},
        {"byte delta",
         {12, {1, 0, 2, 0, /**/ 0, /**/ 2, 1, 1, 7, 1, 0xFE, 8}},
         {1, 1, 1, 1, 1, 2, 3, 4, 4, 4, 5, 7, 5, 8, 8}},
        {"word delta",
         {7, {2, 0, /**/ 9, 0x80, 1, 0, 0, 0xFE, 6, 7, /**/ 0xFF, 0xFF, 1, 0, 1, 1, 2, 3}},
         {6, 7, 6, 7, 9, 2, 3, 4, 4, 4, 5, 2, 3, 8, 8}},
        {"thumbnail", {18, {1, 2, 3, 4}}, {6, 7, 6, 7, 9, 2, 3, 4, 4, 4, 5, 2, 3, 8, 8}},
        {"black", {13, {}}, std::vector<std::uint32_t>(15)},
        {"copy", {16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 0}}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6}},
        {"copy with padded rows",
         {16, {1, 1, 1, 1, 2, 0, 0, 0, 3, 3, 3, 3, 4, 0, 0, 0, 5, 5, 5, 5, 6, 0, 0, 0}},
         {1, 1, 1, 1, 2, 3, 3, 3, 3, 4, 5, 5, 5, 5, 6}},
        {"six-bit colours",
         {11, {2, 0, 2, 1, 63, 0, 32, 1, 1, 0, 63, 0}},
         {1, 1, 1, 1, 0xFF0082, 3, 3, 3, 3, kGreen, 5, 5, 5, 5, 6}},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(decode({step.chunk})) << step.name;
        EXPECT_EQ(decoder_.picture().pixels, step.expected) << step.name;
    }
}

TEST_F(FlicChunks, DamageIsRefused) {
    EXPECT_FALSE(decode({{15, {0, 5, 1}}}));
    EXPECT_FALSE(decode({{12, {2, 0, 2, 0, 0, 0}}}));
    EXPECT_FALSE(decode({{7, {1, 0, 0xFD, 0xFF, 1, 0, 0, 1, 1, 1}}}));
    EXPECT_FALSE(decoder_.decode(pc::Bytes(12), 2, 5, 3));
    EXPECT_FALSE(decoder_.decode({}, 0, 65535, 65535));
}

class Flics : public testing::Test, public Stage {
protected:
    // 2 x 2 pixels: red over blue; unchanged; the red turned green; and the ring frame.
    void open(INT32 destination) {
        const Chunk palette{4, {1, 0, 0, 2, 0, 0, 255, 255, 0, 0}};
        const std::vector<Chunk> frames[] = {
            {palette, {16, {1, 1, 0, 0}}}, {}, {{4, {1, 0, 1, 1, 0, 255, 0, 0}}}, {palette}};
        pc::ByteWriter out;
        out.u32(0).u16(0xAF12).u16(3).u16(2).u16(2).u16(8).u16(3).u32(70).zeros(108);
        out.u32(20).u16(0xF100).zeros(14);
        for (const auto& chunks : frames)
            out.u32(16 + joined(chunks).size()).u16(0xF1FA).u16(chunks.size()).zeros(8).append(joined(chunks));
        ASSERT_EQ(PIX_OpenFlic(file(out.bytes()), destination, &info_), 0);
    }

    void step(INT16 x = 0, INT16 y = 0) {
        ASSERT_GT(PIX_ShowFlicFrame(x, y, false, &info_), 0);
        PIX_RenderSwap();
        PIX_SyncRenderFLIC();
    }

    PIXFLICINFO info_{};
};

TEST_F(Flics, OnScreenItLoopsAndLiesBeneathTheSceneUntilClosed) {
    open(PIX_FLIC_SCREEN);
    showBlit(bitmap({1, 1, kWhite}, 31, 21));
    for (const std::uint32_t expected : {kRed, kRed, kGreen, kRed}) {
        step(30, 20);
        EXPECT_EQ(at(30, 20), expected);
    }
    frame();
    frame();
    EXPECT_EQ(at(30, 21), kBlue);
    EXPECT_EQ(at(31, 21), kWhite);
    PIX_CloseFlic();
    frame();
    EXPECT_EQ(at(30, 21), kBlack);
}

TEST_F(Flics, IntoABitmapOrATexture) {
    const PIXBITMAP screen = bitmap({2, 2}, 50, 50);
    showBlit(screen);
    open(PIX_FLIC_BITMAP | screen.bitmap);
    step();
    EXPECT_EQ(at(50, 50), kRed);
    EXPECT_EQ(count(kBlue), 2);
    PIX_CloseFlic();

    open(PIX_FLIC_TEXTURE | setTexture(1, PIX_TEXTURE_XZ, textureFile({{2, 2}}, 16), 1));
    show({.corners = panel(0, 2, -2, 0, 100), .kind = Kind::Texture, .index = 1});
    for (int i = 0; i < 3; ++i) step();
    EXPECT_THAT(at(100, 100), LooksLike(kGreen));
    EXPECT_THAT(at(100, 101), LooksLike(kBlue));
    PIX_CloseFlic();
}

}  // namespace
}  // namespace test
