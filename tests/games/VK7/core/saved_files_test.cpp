#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fresh_game.h"
#include "games/VK7/core/atom_codec.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

using Defaults = FreshGame;
using HiScores = FreshGame;
using SavedFiles = FreshGame;

constexpr char kDefaults[] = "c:\\runfiles\\defaults.vk7";
constexpr char kHiScores[] = "c:\\runfiles\\hiscores.vk7";

TEST_F(Defaults, WithoutAFileTheBuiltInSettingsAreSaved) {
    test::Pc pc;
    isLinked = true;
    DEFAULTS_read();
    DEFAULTS_write();
    EXPECT_EQ(pc.takeOutput(),
              "ERROR: Cannot open default file (reading) \nERROR: Cannot open default file (writing) \n");

    pc.write(kDefaults, "old");
    DEFAULTS_write();
    EXPECT_EQ(pc.read(kDefaults), "4 10 12 16 180 \r\n1 \r\n0 \r\n0 \r\n0 \r\n");
}

TEST_F(Defaults, OnlySoundValuesAreTaken) {
    test::Pc pc;
    const std::pair<const char*, const char*> cases[] = {
        {"9 11 13 15 360 0 1 1 1", "9 11 13 15 360 \r\n0 \r\n1 \r\n1 \r\n1 \r\n"},
        {"10 -1 14 99 0 0", "4 10 14 16 180 \r\n0 \r\n0 \r\n0 \r\n0 \r\n"},
        {"2 10 12 16 9999 keep 1 1 1", "2 10 12 16 180 \r\n1 \r\n0 \r\n0 \r\n0 \r\n"},
    };
    for (const auto& [stored, rewritten] : cases) {
        pc.write(kDefaults, stored);
        DEFAULTS_read();
        DEFAULTS_write();
        EXPECT_EQ(pc.read(kDefaults), rewritten);
    }
}

TEST_F(HiScores, AnEntryGoesAboveItsEqualsAndTheLastRowDrops) {
    test::Pc pc;
    pc.write(kHiScores, "untouched");
    hiScoreEntries[0] = {{0, 0, 0}, 499};
    HISCORE_insert(0);
    EXPECT_EQ(pc.read(kHiScores), "untouched");

    hiScoreEntries[2] = {{25, 26, 27}, 9500};
    HISCORE_insert(2);
    EXPECT_THAT(pc.read(kHiScores), testing::StartsWith("1 14 23 10000\r\n25 26 27 9500\r\n5 4 13 9500\r\n"));
    EXPECT_THAT(pc.read(kHiScores), testing::EndsWith("\n11 20 23 1000\r\n"));
    EXPECT_FALSE(HISCORE_qualifies(1000));
    EXPECT_TRUE(HISCORE_qualifies(1001));
}

TEST_F(HiScores, LargeScoresSurviveTheFileAsFarAsSixteenBitsGo) {
    test::Pc pc;
    pc.write(kHiScores, "");
    hiScoreTables[0][0].score = 70000;
    hiScoreTables[0][1].score = 40000;
    HISCORE_write();
    EXPECT_THAT(pc.read(kHiScores), testing::StartsWith("1 14 23 -1\r\n5 4 13 -25536\r\n"));
    HISCORE_read();
    EXPECT_EQ(hiScoreTables[0][0].score, 65535);
    EXPECT_EQ(hiScoreTables[0][1].score, 40000);
}

TEST_F(HiScores, ADamagedFileLeavesAUsableTable) {
    test::Pc pc;
    HISCORE_read();
    HISCORE_write();
    EXPECT_EQ(pc.takeOutput(),
              "ERROR: Cannot open high score table (reading) \nERROR: Cannot open high score table (writing) \n");

    pc.write(kHiScores, "28 -1 2 12000\n3 3");
    HISCORE_read();
    EXPECT_EQ(hiScoreTables[0][0], (HiScore{{27, 27, 2}, 12000}));
    EXPECT_EQ(hiScoreTables[0][1], (HiScore{{5, 4, 13}, 9500}));
}

TEST_F(SavedFiles, OutliveAFullDiskAndAKilledSave) {
    const std::pair<const char*, void (*)()> saves[] = {{kDefaults, DEFAULTS_write}, {kHiScores, HISCORE_write}};
    for (const auto& [path, save] : saves) {
        test::Pc pc;
        pc.write(path, "earlier");
        test::onFullDisk(10, save);
        EXPECT_EQ(pc.read(path), "earlier");
        EXPECT_THAT(pc.takeOutput(), testing::HasSubstr("(writing)"));

        save();
        const std::string later = pc.read(path);
        pc.write(path, "earlier");
        test::killAtEveryStep(save, 0, later.size() - 1, [&] {
            const std::string now = pc.read(path);
            EXPECT_TRUE(now == "earlier" || now == later) << path;
            pc.write(path, "earlier");
        });
    }
}

TEST_F(HiScores, OnlyASlaveSendsItsEntry) {
    test::Pc pc;
    static std::optional<Atom> sent;
    sent.reset();
    atomSink = [](UINT8 id, pc::ByteSpan data) { sent = decodeAtom(id, data); };
    hiScoreEntries[1] = {{1, 2, 3}, 700};
    HISCORE_insert(1);
    EXPECT_FALSE(sent);

    isLinked = true;
    HISCORE_insert(1);
    ASSERT_TRUE(sent);
    EXPECT_THAT(std::get<HiScoreAtom>(*sent), testing::FieldsAre(false, 1, hiScoreEntries[1]));
}

}  // namespace
}  // namespace vk7
