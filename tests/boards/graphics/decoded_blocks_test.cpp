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
    void setTexel(std::uint32_t texel, std::uint32_t colour) {
        dram.write32(kTexels + 4 * texel, (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
    }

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

}  // namespace
}  // namespace boards::graphics
