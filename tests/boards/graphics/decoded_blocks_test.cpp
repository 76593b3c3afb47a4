#include <gtest/gtest.h>

#include "boards/graphics/memory/objects.h"
#include "registers/kernel.h"
#include "registers/processor_card.h"

namespace boards::graphics {
namespace {

using namespace reg::kernel::texture;

// A texture of 32 x 32 texels, one map, that begins in the middle of a page and runs over into the next ones. Each
// texel is its own index, so that any that is decoded from the wrong bytes shows.
class DecodedTextures : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSide = 32, kLogSide = 5;
    static constexpr std::uint32_t kAddress = reg::processor_card::kHeapStart + 0x3000 + 0x820;
    static constexpr std::uint32_t kTexels = kAddress + kMapOffsets + sizeof(std::uint32_t) + kMapHeaderSize;

    DecodedTextures() {
        const std::uint32_t header[] = {Texels32, 0 - 1u, kLogSide, kLogSide, kMapOffsets + sizeof(std::uint32_t)};
        for (std::size_t i = 0; i < std::size(header); ++i) dram.write32(kAddress + 4 * i, header[i]);
        for (std::uint32_t texel = 0; texel < kSide * kSide; ++texel) setTexel(texel, texel);
    }

    // A texel's bytes are 0, blue, green, red.
    static std::uint32_t texelWord(std::uint32_t colour) {
        return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
    }

    void setTexel(std::uint32_t texel, std::uint32_t colour) { dram.write32(kTexels + 4 * texel, texelWord(colour)); }

    std::uint32_t texel(std::uint32_t index) {
        const Texture* texture = textures.at(kAddress);
        return texture ? texture->at(index % kSide, index / kSide) : 0xDEAD;
    }

    Dram dram;
    DecodedBlocks<Texture> textures{dram};
};

TEST_F(DecodedTextures, AWriteIsSeenWhereverItLandsInTheBlockAndOnlyThere) {
    const std::uint32_t inFirstPage = (Dram::pageEnd(kTexels) - kTexels) / 4 - 1;
    const std::uint32_t inLaterPage = kSide * kSide - 1;
    ASSERT_LT(kTexels + 4 * inLaterPage, kAddress + textures.at(kAddress)->blockSize);
    ASSERT_GT(kTexels + 4 * inLaterPage, Dram::pageEnd(kAddress));

    // Bytes just before the block, in its first page, are not part of it.
    dram.write32(kAddress - 4, 0x12345678);
    EXPECT_EQ(texel(0), 0u);
    EXPECT_EQ(texel(inFirstPage), inFirstPage);

    // The same bytes written again change nothing.
    setTexel(inFirstPage, inFirstPage);
    EXPECT_EQ(texel(inFirstPage), inFirstPage);

    setTexel(inFirstPage, 0xABCDEF);
    EXPECT_EQ(texel(inFirstPage), 0xABCDEFu);
    setTexel(inLaterPage, 0x123456);
    EXPECT_EQ(texel(inLaterPage), 0x123456u);
    EXPECT_EQ(texel(inFirstPage), 0xABCDEFu);

    // A header changed in the first page: the texture is gone.
    dram.write32(kAddress + kFormat, 0);
    EXPECT_EQ(texel(0), 0xDEADu);
}

// More blocks than a frame mostly uses, so that some of them are sure to share a place in any table of those found
// lately: each must still decode to its own texel, and a change to one must leave the others as they are.
TEST_F(DecodedTextures, ManyBlocksEachKeepTheirOwnTexels) {
    constexpr std::uint32_t kBlocks = 1000, kSpacing = 64, kFirst = reg::processor_card::kHeapStart + 0x10000;
    const auto address = [&](std::uint32_t block) { return kFirst + block * kSpacing; };
    for (std::uint32_t block = 0; block < kBlocks; ++block) {
        const std::uint32_t header[] = {Texels32, 0 - 1u, 0, 0, kMapOffsets + sizeof(std::uint32_t)};
        for (std::size_t i = 0; i < std::size(header); ++i) dram.write32(address(block) + 4 * i, header[i]);
        dram.write32(address(block) + kMapOffsets + sizeof(std::uint32_t) + kMapHeaderSize, texelWord(block));
    }
    const auto texelOf = [&](std::uint32_t block) {
        const Texture* texture = textures.at(address(block));
        return texture ? texture->at(0, 0) : 0xDEAD;
    };

    for (int round = 0; round < 2; ++round)
        for (std::uint32_t block = 0; block < kBlocks; ++block) ASSERT_EQ(texelOf(block), block);

    constexpr std::uint32_t kChanged = 77;
    dram.write32(address(kChanged) + kFormat, 0);
    for (int round = 0; round < 2; ++round)
        for (std::uint32_t block = 0; block < kBlocks; ++block)
            ASSERT_EQ(texelOf(block), block == kChanged ? 0xDEADu : block);
}

}  // namespace
}  // namespace boards::graphics
