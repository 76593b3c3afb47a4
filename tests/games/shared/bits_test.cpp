#include "games/shared/bits.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(Bits, CountsTheSetBitsAmongTheLowOnes) {
    struct Case {
        UINT32 mask;
        int lowBits;
        UINT8 count;
    };
    constexpr Case kCases[] = {
        {0, 32, 0},           {0b1011, 32, 3},     {0xFFFFFFFF, 32, 32},
        {0xFFFFFFFF, 31, 31}, {0x80000001, 32, 2}, {0x80000001, 31, 1},
    };
    for (const auto& [mask, lowBits, count] : kCases)
        EXPECT_EQ(BIT_count(mask, lowBits), count) << mask << ' ' << lowBits;
    EXPECT_EQ(BIT_count(static_cast<UINT32>(INT32{-1}), 31), 31);
    EXPECT_EQ(BIT_count(0x3), 2);
}

}  // namespace
}  // namespace games
