#include <gtest/gtest.h>

#include "fresh_records.h"
#include "pc/bytes.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

using Settings = FreshRecords;

constexpr char kFile[] = "config.bin";

std::string stored(std::initializer_list<std::uint32_t> values) {
    pc::ByteWriter out;
    for (const std::uint32_t value : values) out.u32(value);
    return std::string(pc::charactersOf(out.bytes()));
}

TEST_F(Settings, EachFieldOutOfItsRangeTakesItsBuiltInValue) {
    test::Pc pc;
    struct Case {
        std::string file;
        ConfigValues taken;
    };
    const Case cases[] = {
        {stored({0, 4, 0, 2, 1}), {0, 4, 0, 2, 1}},
        {stored({1, 5, 0, 1, 0}), {1, 2, 0, 1, 0}},
        {stored({0, 0xFFFFFFFF, 2, 3, 1}), {0, 2, 1, 0, 1}},
        {stored({7, 3, 1, 1, 2}), {1, 3, 1, 1, 0}},
        {stored({0, 0, 0, 2, 0, 99}), {0, 0, 0, 2, 0}},  // only the first twenty bytes count
        {stored({0, 0, 0, 2}) + "\1\0\0", {1, 2, 1, 0, 0}},  // short: nothing of it is taken
        {"", {1, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        pc.write(kFile, c.file);
        ApplyConfig();
        EXPECT_EQ(Config, c.taken) << testing::PrintToString(c.file);
    }
}

TEST_F(Settings, TheSettingsComeFromTheirFields) {
    test::Pc pc;
    const std::pair<ConfigValues, std::tuple<INT32, bool, LinkRole, bool>> cases[] = {
        {{1, 0, 0, 0, 0}, {45, false, LinkNone, false}},
        {{1, 4, 1, 1, 1}, {105, true, LinkMaster, true}},
        {{0, 2, 1, 2, 0}, {75, true, LinkSlave, false}},
    };
    for (const auto& [values, settings] : cases) {
        pc.write(kFile, ConfigBytes(values));
        ApplyConfig();
        EXPECT_EQ(std::tuple(TimeLimitSeconds, KeepHiscores, LinkRoleSetting, CameraFitted), settings);
    }
}

TEST_F(Settings, ASaveWritesTheFiveValuesWhole) {
    test::Pc pc;
    pc.write(kFile, "an older and longer file");
    Config = {0, 3, 0, 2, 1};
    SaveConfig();
    EXPECT_EQ(pc.read(kFile), stored({0, 3, 0, 2, 1}));
}

TEST_F(Settings, AFailedSaveIsLoggedAndLeavesNoHalfFile) {
    test::Pc pc;
    pc.write("config.bin\\blocked", "");  // a directory where the file should be
    SaveConfig();
    EXPECT_EQ(textRow(kFirstMessageRow), "Could not save the settings in config.bin");
    EXPECT_FALSE(pc.exists("config.bin.new"));
}

}  // namespace
}  // namespace plh
