#include "filing.h"

#include <gtest/gtest.h>

#include "tests/support/test_pc.h"

namespace {

using namespace std::string_literals;

constexpr char kPath[] = "c:\\stats\\stats.dat";

TEST(Filing, WalksAndRewritesAChain) {
    test::Pc pc;
    pc::File file;
    ASSERT_EQ(STAT_OpenStatsFile(&file), 0);
    EXPECT_EQ(pc.read(kPath), "STAT0100\x10\0\0\0\x10\0\0\0"s);
    INT32 position = 0;
    EXPECT_EQ(STAT_GetFirstRecordPos(&position, &file), -15003);

    for (const char* type : {"NOTE", "CRED", "NOTE", "CRED"}) STAT_AddRecord(pc::bytesOf("xyz"), type, &file);
    EXPECT_EQ(STAT_FileLength(&file), 60);
    position = STAT_GetFirstTypedRecord("CRED", &file);
    EXPECT_EQ(position, 35);
    EXPECT_EQ(STAT_GetNextTypedRecord(&position, "CRED", &file), 57);
    EXPECT_EQ(STAT_GetNextTypedRecord(&position, "CRED", &file), -15003);
    EXPECT_EQ(file.get(), 'x');

    EXPECT_EQ(STAT_UpdateRecord(35, pc::bytesOf("AB"), &file), 0);
    EXPECT_EQ(STAT_UpdateRecord(35, pc::bytesOf("long"), &file), -15005);
    EXPECT_EQ(pc.read(kPath).substr(27, 15), "CRED\3\0\0\0ABzNOTE"s);
}

TEST(Filing, AnUnfinishedAppendIsNotInTheChainAndIsWrittenOver) {
    test::Pc pc;
    pc.write(kPath, "STAT0100\x10\0\0\0\x19\0\0\0NOTE\1\0\0\0xCRED\xF5"s);
    pc::File file;
    STAT_OpenStatsFile(&file);
    EXPECT_EQ(STAT_GetFirstTypedRecord("CRED", &file), -15003);
    STAT_AddRecord(pc::bytesOf("y"), "CRED", &file);
    EXPECT_EQ(STAT_GetFirstTypedRecord("CRED", &file), 33);
}

}  // namespace
