#include "QMT/boards/network/test_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(TestBlock, HoldsItsRunsAndChecksThem) {
    const NETBLOCK block = makeTestBlock();
    EXPECT_EQ(block[0], 0x6B);
    EXPECT_EQ(block[1], 0x3E);
    EXPECT_EQ(block[2], 1);
    EXPECT_EQ(block[3], 2);
    EXPECT_EQ(block[4], 2);
    EXPECT_EQ(block[1196], 200);
    EXPECT_TRUE(std::all_of(block.begin() + 1197, block.end(), [](UINT8 byte) { return byte == 0; }));
    EXPECT_TRUE(isIntactBlock(block));

    for (const std::size_t changed : {2u, 3u, 1449u}) {
        NETBLOCK corrupt = block;
        corrupt[changed] ^= 0x10;
        EXPECT_FALSE(isIntactBlock(corrupt)) << changed;
    }
    const std::vector<UINT8> cut(block.begin(), block.end() - 2);
    EXPECT_FALSE(isIntactBlock(cut));
    EXPECT_FALSE(isIntactBlock({}));
}
