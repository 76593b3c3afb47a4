#include "games/shared/interval_average.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(IntervalAverage, IsTheMeanOfTheLastTwentyIntervals) {
    IntervalAverage average;
    float now = 0;
    const auto pass = [&](float seconds) { return average.add(now += seconds); };
    EXPECT_FALSE(pass(7));
    pass(1);
    EXPECT_TRUE(pass(2));
    EXPECT_EQ(average.mean(), 1.5f);
    for (int i = 0; i < 19; ++i) pass(0.25f);
    EXPECT_EQ(average.mean(), 6.75f / 20);
    pass(0.25f);
    EXPECT_EQ(average.mean(), 0.25f);
}

}  // namespace
}  // namespace games
