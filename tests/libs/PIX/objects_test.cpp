#include "objects/handles.h"
#include "pc/file.h"
#include "pix_fixture.h"

using namespace std::string_literals;
using namespace test;

namespace {

constexpr UINT32 kHeap = 0x161200;
constexpr UINT32 kHeapSize = 0x69BE00;

class Objects : public PixTest {
protected:
    Objects() { start(); }

    INT32 texture(const std::string& name, const std::string& payload,
                  decltype(PIX_LoadTexture) load = PIX_LoadTexture) {
        pc.write(name, textureFile(payload));
        return load(name.c_str());
    }

    static std::string boardText(UINT32 address, UINT32 size) {
        return std::string(pc::charactersOf(boardBytes(address, size, 2)));
    }

    static UINT32 used() { return kHeapSize - PIX_GetFreeMemory(); }
};

TEST_F(Objects, TheHeapIsFirstFitAndJoinsItsGaps) {
    EXPECT_EQ(PIXI_Malloc(0x100), 0x161200u);
    EXPECT_EQ(PIXI_Malloc(0x200), 0x161300u);
    EXPECT_EQ(PIXI_Malloc(0x100), 0x161500u);
    EXPECT_EQ(PIXI_Malloc(kHeapSize - 0x400), 0x161600u);
    EXPECT_EQ(PIXI_Malloc(4), 0u);
    for (const UINT32 address : {0x161200, 0x161500, 0x161500, 0x161304}) PIXI_Free(address);
    EXPECT_EQ(PIX_GetFreeMemory(), 0x200u);
    EXPECT_EQ(PIX_GetLargestFreeMemoryBlock(), 0x100u);
    PIXI_Free(0x161300);
    EXPECT_EQ(PIXI_Malloc(0x400), 0x161200u);
}

TEST_F(Objects, AHandleIsGoodOnceAndForItsOwnType) {
    const std::string dot = targaFile(1, 1, 16, "ab");
    for (const INT32 handle : {0, 1, 2}) ASSERT_EQ(loadBitmap(dot), handle);
    EXPECT_THAT((std::array{PIX_DeleteFont(1), PIX_DeleteModel(1), PIX_DeleteTexture(1), PIX_DeleteBitmap(3),
                            PIX_DeleteBitmap(-1000)}),
                testing::Each(-1880));
    EXPECT_EQ(PIX_DeleteBitmap(1), 0);
    EXPECT_EQ(PIX_DeleteBitmap(1), -1880);
    EXPECT_EQ(loadBitmap(dot), 1);
    EXPECT_EQ(loadBitmap(dot), 3);
}

TEST_F(Objects, CompactionMovesOneObjectAGapAndTheSceneFollows) {
    const INT32 gap = texture("gap.tex", "1234567");
    const INT32 moved = texture("moved.tex", "payload");
    const INT32 model = loadModel(modelFile({modelPart()}));
    PIXTEXTURE slot{.type = PIX_TEXTURE_XY, .map = moved, .update = PIX_UPDATE_ALL};
    PIX_SetTexture(0, &slot);
    PIXMODEL placed{.id = model, .update = PIX_MODEL_ID};
    PIX_SetModel(0, &placed);
    const auto kernelAddresses = [] {
        PIX_UpdateWithoutRender();
        return std::pair(boardLong(boardLong(0x220C) + 4) - kHeap, boardLong(boardLong(0x2208)) - kHeap);
    };
    EXPECT_EQ(kernelAddresses(), std::pair(8u, 16u));

    PIX_DeleteTexture(gap);
    PIX_PerformGarbageCollection();
    EXPECT_EQ(boardText(kHeap, 7), "payload");
    EXPECT_EQ(kernelAddresses(), std::pair(0u, 16u));
    PIX_PerformGarbageCollection();
    EXPECT_EQ(kernelAddresses(), std::pair(0u, 8u));
    EXPECT_EQ(PIX_GetLargestFreeMemoryBlock(), PIX_GetFreeMemory());
    PIX_DeleteModel(model);
    PIX_DeleteTexture(moved);
    EXPECT_EQ(used(), 0u);
}

TEST_F(Objects, ATextureFileIsLoadedOnce) {
    const std::string payload = std::string(70000, 'x') + "end";
    EXPECT_EQ(texture("wall.tex", payload), 0);
    EXPECT_EQ(used(), 70004u);
    EXPECT_EQ(boardText(kHeap, 70003), payload);
    pc::removeFile("wall.tex");
    EXPECT_EQ(PIX_LoadTexture("WALL.TEX"), 0);
    PIX_DeleteAll();
    EXPECT_EQ(PIX_LoadTexture("wall.tex"), -1000);
}

TEST_F(Objects, ADamagedTextureLeavesNothingBehind) {
    for (const std::string& file : {"short"s, textureFile(""), textureFile("12345678").substr(0, 23)}) {
        pc.write("bad.tex", file);
        EXPECT_EQ(PIX_LoadTexture("bad.tex"), -1001);
        EXPECT_EQ(PIX_CacheTexture("bad.tex"), -1001);
    }
    EXPECT_EQ(texture("huge.tex", std::string(kHeapSize, 'x')), -1011);
    EXPECT_EQ(used(), 0u);
    EXPECT_EQ(pc::openFileCount(), 0);
}

TEST_F(Objects, StreamedTexturesShareTheBufferAndStayInTheirBlocks) {
    std::string payload;
    for (int i = 0; i < 2999; ++i) payload += char(i % 251 + 1);
    pc.write("0.tex", textureFile(payload) + std::string(64, '!'));
    ASSERT_EQ(PIX_CacheTexture("0.tex"), 0);
    ASSERT_EQ(texture("1.tex", payload, PIX_CacheTexture), 1);
    ASSERT_EQ(texture("2.tex", payload, PIX_CacheTexture), 2);

    PIX_CacheHandler();
    EXPECT_EQ(boardText(kHeap, 1366), payload.substr(0, 1364) + "\0\0"s);
    PIX_CacheHandler();
    PIX_CacheHandler();
    EXPECT_EQ(PIX_GetCacheStatus(1), 1);
    PIX_CacheHandler();
    EXPECT_EQ(PIX_GetCacheStatus(1), 0);
    EXPECT_EQ(boardText(kHeap, 8999), payload + '\0' + payload + '\0' + payload);

    PIX_DeleteTexture(texture("3.tex", payload, PIX_CacheTexture));
    EXPECT_EQ(pc::openFileCount(), 0);
}

TEST_F(Objects, AnAllocatedTextureHasRoomForItsHeader) {
    ASSERT_EQ(PIX_AllocTexture(64, 32, 0), 0);
    EXPECT_EQ(used(), 8228u);
    EXPECT_EQ(boardText(kHeap, 32), bigLongs({0x2000000, 0xFFFFFFFF, 6, 5, 20, 192, 160, 8}));
    EXPECT_EQ(PIX_DeleteTexture(0), -1999);
    EXPECT_EQ(PIX_AllocTexture(32768, 32768, 0), -1011);
}

TEST_F(Objects, BitmapsTakeTheBoardsLayout) {
    std::string withIdField = targaFile(1, 2, 32, "id!bgrxBGRX");
    withIdField[0] = 3;
    const struct {
        std::string file;
        UINT16 format;
        UINT32 typeAndWidth, heightAndRow;
        std::string pixels;
        UINT32 block;
    } cases[] = {
        {withIdField, 1, 0x00000001, 0x00020004, "\0BGR\0bgr"s, 28},
        {targaFile(2, 2, 16, "abcdABCD"), 0, 0x00010002, 0x00020004, "ABCDabcd", 28},
        {targaFile(8, 3, 1, "123"), 2, 0x00020008, 0x00030001, "123", 20},
        {targaFile(8, 2, 4, "1234"), 3, 0x00040008, 0x00020002, "1234", 24},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(loadBitmap(c.file, c.format), 0);
        EXPECT_EQ(boardText(kHeap, 16 + c.pixels.size()), bigLongs({c.typeAndWidth, c.heightAndRow, 0, 0}) + c.pixels);
        EXPECT_EQ(used(), c.block);
        PIX_DeleteBitmap(0);
    }
}

TEST_F(Objects, ADamagedBitmapLeavesNothingBehind) {
    const auto patched = [](std::size_t offset, char value) {
        return targaFile(1, 1, 32, "bgra").replace(offset, 1, 1, value);
    };
    for (const std::string& file : {patched(0, 9), patched(1, 1), patched(2, 10), patched(16, 24), patched(17, 0x20),
                                    "short"s, targaFile(16384, 0, 32, "")}) {
        EXPECT_EQ(loadBitmap(file), -1001);
    }
    EXPECT_EQ(loadBitmap(targaFile(2, 2, 16, "1234567")), -1010);
    EXPECT_EQ(loadBitmap(targaFile(65535, 65535, 1, ""), 2), -1010);
    EXPECT_EQ(loadBitmap("", 4), -1002);
    EXPECT_EQ(PIX_LoadBitmap("none.vst", 1), -1000);
    EXPECT_EQ(used(), 0u);
}

TEST_F(Objects, AFontSheetIsFourRowsOf32) {
    const auto load = [&](int width, int depth) {
        pc.write("font.vst", targaFile(width, 64, depth, std::string(65536, 'x')));
        return PIX_LoadFont("font.vst", 1);
    };
    EXPECT_EQ(load(250, 32), -1000);
    EXPECT_EQ(load(256, 4), -1001);
    ASSERT_EQ(load(256, 32), 0);
    EXPECT_EQ(boardText(kHeap, 8), bigLongs({0x10000008, 0x00100400}));
    EXPECT_EQ(used(), 65552u);
}

TEST_F(Objects, ABackdropGoesIntoItsSlotTopRowFirst) {
    const auto load = [&](int width, int height, UINT16 slot) {
        pc.write("back.vst", targaFile(width, height, 32, padded("bgra", 192 * 2 * 4)));
        return PIX_LoadBackdrop("back.vst", 0, slot);
    };
    EXPECT_EQ(load(192, 2, 4), -1700);
    EXPECT_EQ(load(384, 289, 0), -1701);
    EXPECT_EQ(load(200, 1, 0), -1701);
    EXPECT_EQ(load(192, 576, 0), -1010);
    ASSERT_EQ(load(192, 2, 1), 1);
    EXPECT_EQ(boardText(0x40288000 + 768, 4), "\0bgr"s);
}

}  // namespace
