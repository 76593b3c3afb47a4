#include "games/PLH/core/hiscores.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "hiscore_fixture.h"

namespace plh {
namespace {

using Table = HiscoreFixtureTable;

std::array<INT32, kHiscoreEntries> scoresOf(const Table& table) {
    std::array<INT32, kHiscoreEntries> scores{};
    std::ranges::transform(table, scores.begin(), &HiscoreEntry::score);
    return scores;
}

TEST(Hiscores, AScoreClimbsPastEveryLowerOneAndTheLastFallsOff) {
    struct Case {
        INT32 score;
        INT16 rank;
        std::array<INT32, kHiscoreEntries> after;
    };
    const Case cases[] = {
        {15001, 0, {15001, 15000, 14000, 13000, 12000, 11000, 10000, 8500, 6000, 4000}},
        {13000, 3, {15000, 14000, 13000, 13000, 12000, 11000, 10000, 8500, 6000, 4000}},  // below the older one
        {2001, 9, {15000, 14000, 13000, 12000, 11000, 10000, 8500, 6000, 4000, 2001}},
        {2000, kNotPlaced, {15000, 14000, 13000, 12000, 11000, 10000, 8500, 6000, 4000, 2000}},
        {-5, kNotPlaced, {15000, 14000, 13000, 12000, 11000, 10000, 8500, 6000, 4000, 2000}},
    };
    for (const Case& c : cases) {
        Table table = kFixtureHiscores;
        EXPECT_EQ(RankIntoTable(table, c.score), c.rank) << c.score;
        EXPECT_EQ(scoresOf(table), c.after) << c.score;
        if (c.rank < kNotPlaced) {
            EXPECT_EQ(table[c.rank].name, (std::array<CHAR, 4>{})) << "a name not yet entered";
        }
    }
}

TEST(Hiscores, TheEntriesThatMovedDownKeepTheirNames) {
    Table table = kFixtureHiscores;
    RankIntoTable(table, 12500);
    EXPECT_EQ(std::string(table[2].name.data()), "EDY");
    EXPECT_EQ(std::string(table[4].name.data()), "HOG");
    EXPECT_EQ(std::string(table[9].name.data()), "CSH");
}

TEST(Hiscores, TheFileHoldsTheTenEntriesAsStored) {
    const pc::Bytes bytes = HiscoreBytes(kFixtureHiscores);
    ASSERT_EQ(bytes.size(), kHiscoreFileBytes);
    const std::uint8_t first[8] = {'O', 'R', 'V', 0, 0x98, 0x3A, 0, 0};  // 15000
    EXPECT_TRUE(std::equal(first, first + 8, bytes.begin()));
}

}  // namespace
}  // namespace plh
