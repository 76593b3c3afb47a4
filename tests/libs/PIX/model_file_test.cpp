#include "objects/handles.h"
#include "objects/model_blocks.h"
#include "pix_fixture.h"
#include "tests/support/cut_short.h"

using namespace std::string_literals;
using namespace test;

namespace {

class ModelFile : public PixTest {
protected:
    ModelFile() {
        start();
        pc.write("c:\\models\\near.tex", textureFile("near"));
        pc.write("c:\\far.tex", textureFile("far"));
    }

    // Two files and three mappings. Offsets: files at 12, the second's name at 80, mappings at 112, `map` at 136.
    static std::string textureBlock() {
        std::string block = bigLongs({11}) + littleLongs({12, 112, 2});
        block += padded("brick", 16) + padded("near.tex", 32) + padded("sky", 16) + padded("\\far.tex", 32);
        block += littleLongs({3});
        for (const auto& [label, map] : {std::pair("a", 0u), {"b", 1u}, {"c", 1u}}) {
            block += padded(label, 16) + littleLongs({0x40000, map, 0x3F800000, 0, 0, 0, 0x40000000});
        }
        return block;
    }

    static std::string withBytes(std::string block, std::size_t offset, const std::string& bytes) {
        return block.replace(offset, bytes.size(), bytes);
    }

    static UINT32 addressOf(INT32 model) { return pix::addressOf(model, pix::ObjectType::Model); }
};

TEST_F(ModelFile, ItsLastDataBlockGoesToTheBoardsUnchanged) {
    const std::string part = modelPart(10, 2000, 2000) + "odd";
    const UINT32 before = PIX_GetFreeMemory();
    ASSERT_EQ(loadModel(withBytes(modelFile({modelPart(), part}), 0, "bin ")), 0);
    EXPECT_EQ(pc::charactersOf(boardBytes(addressOf(0) + 16, part.size(), 2)), part);
    EXPECT_EQ(before - PIX_GetFreeMemory(), 76u);
    EXPECT_EQ(PIX_DeleteModel(0), 0);
    EXPECT_EQ(PIX_GetFreeMemory(), before);
}

TEST_F(ModelFile, ItsMappingsTakeTheNextTextureSlots) {
    const std::string file = modelFile({textureBlock(), modelPart()});
    ASSERT_EQ(loadModel(file), 0);
    ASSERT_EQ(loadModel(file), 3);
    EXPECT_EQ(boardLong(addressOf(0) + 12), 0u);
    EXPECT_EQ(boardLong(addressOf(3) + 12), 3u);
    EXPECT_EQ(PIX_LoadTexture("c:\\models\\near.tex"), 1);
    EXPECT_EQ(PIX_GetTextureHandle(3, "sky"), 2);
    EXPECT_EQ(PIX_GetTextureMapHandle(3, "c"), 5);
    EXPECT_EQ(PIX_GetTextureMapHandle(3, "C"), -1860);
    EXPECT_EQ(PIX_GetTextureHandle(1, "sky"), -1860);

    PIXTEXTURE slot;
    PIX_GetTexture(5, &slot);
    EXPECT_EQ(std::tuple(slot.type, slot.map, slot.pos[0], slot.scale[1]), std::tuple(0x40000u, 2, 1.f, 2.f));
    EXPECT_EQ(boardLong(addressOf(loadModel(modelFile({modelPart()}))) + 12), 3u) << "the last base is inherited";

    for (int models = 2; models < 85; ++models) ASSERT_GE(loadModel(file), 0);
    EXPECT_EQ(loadModel(file), -1200);
}

TEST_F(ModelFile, ADamagedOneLeavesNothingBehind) {
    const std::string good = modelFile({modelPart()});
    const auto textured = [](std::size_t offset, const std::string& bytes) {
        return modelFile({withBytes(textureBlock(), offset, bytes), modelPart()});
    };
    const auto twoParts = [](UINT32 secondOffset, const std::string& second) {
        return modelFile({bigLongs({0x1000A, 36, 0, 0, 0, 0, 0, 0, secondOffset}) + modelPart() + second});
    };
    const std::tuple<const char*, std::string, INT32> cases[] = {
        {"signature", withBytes(good, 0, "BIT "), -1001},
        {"no block", modelFile({}), -1001},
        {"cut short", good.substr(0, good.size() - 1), -1001},
        {"length 3", withBytes(good, 12, bigLongs({3})), -1001},
        {"type 14", modelFile({modelPart(14)}), -1001},
        {"vertex offset", withBytes(good, 20, bigLongs({0xFFFFFFFC})), -1001},
        {"part offset", twoParts(5000, ""), -1001},
        {"normals", modelFile({modelPart(6, 0, 1001)}), -1110},
        {"vertices of a later part", twoParts(92, modelPart(10, 2001)), -1110},
        {"file offset", textured(4, littleLongs({5000})), -1001},
        {"file count", textured(12, littleLongs({0xFFFFFFFF})), -1001},
        {"endless name", textured(80, std::string(32, 'x')), -1001},
        {"mapping count", textured(112, littleLongs({4})), -1001},
        {"map index", textured(136, littleLongs({2})), -1001},
        {"missing texture", textured(32, "x"), -1410},
    };
    for (const auto& [what, file, error] : cases) {
        EXPECT_EQ(loadModel(file), error) << what;
        EXPECT_EQ(PIX_GetFreeMemory(), 0x69BE00u) << what;
    }
    EXPECT_EQ(PIX_LoadModel("none.bin"), -1000);
    EXPECT_EQ(loadModel(twoParts(92, modelPart(10, 2000))), 0);
}

TEST_F(ModelFile, NoSingleBadByteUpsetsTheLoader) {
    const std::string good = modelFile({textureBlock(), modelPart()});
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        EXPECT_THAT(loadModel(withBytes(good, offset, "\xFF")), testing::AnyOf(0, -1001, -1110, -1410)) << offset;
        PIX_Open("01.05.65");
    }
}

TEST_F(ModelFile, CanBeWritten) {
    PIXI_MBIN_SetBinaryDestination(0);
    PIXI_MBIN_SetBinaryFileName("nowhere\\new.bin");
    EXPECT_EQ(PIXI_MBIN_StartLoadModel(), -1000);
    EXPECT_EQ(PIXI_MBIN_FinishLoadModel(), -1000);

    PIXI_MBIN_SetBinaryFileName("new.bin");
    PIXI_MBIN_StartLoadModel();
    PIXI_MBIN_StartLoadBlock(6, 24);
    PIXI_MBIN_writeLong(1);
    PIXI_MBIN_writeFloat(1);
    PIXI_MBIN_writeFloat(-1e-17f);
    PIXI_MBIN_writeLongLE(1);
    PIXI_MBIN_writeFloatLE(1);
    PIXI_MBIN_FinishLoadBlock();
    EXPECT_EQ(PIXI_MBIN_FinishLoadModel(), 0);
    EXPECT_EQ(pc.read("new.bin"), "BIN 0300" + bigLongs({12, 24, 6, 1, 0x3F800000, 0, 0x01000000, 0x0000803F}));

    // A second model that can't be saved whole leaves the first file as it was.
    const std::string first = pc.read("new.bin");
    test::onFullDisk(first.size() + 1, [] {
        PIXI_MBIN_StartLoadModel();
        PIXI_MBIN_StartLoadBlock(6, 4096);
        PIXI_MBIN_writeBlock(std::vector<UINT8>(4096).data(), 4096);
        PIXI_MBIN_FinishLoadBlock();
        EXPECT_EQ(PIXI_MBIN_FinishLoadModel(), -1020);
    });
    EXPECT_EQ(pc.read("new.bin"), first);

    PIXI_MBIN_SetBinaryDestination(2);
    EXPECT_LT(PIXI_MBIN_StartLoadModel(), 0);
    EXPECT_EQ(pc.takeOutput(), "Illegal binary destination\n");
}

}  // namespace
