#include "QMT/config/updater.h"

#include <gtest/gtest.h>

#include "pc/directory.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace {

struct Updater : testing::Test {
    bool setOffsetOfSensor2() {
        constexpr std::string_view kSensor[] = {"SENSOR2"}, kStarts[] = {"SENSOR", "TRACKER"};
        return updateConfigFile("c:\\config.qrc", "trk", kSensor, kStarts, "SENSOR_OFFSET", "NEW");
    }

    test::Pc pod;
};

TEST_F(Updater, ChangesOneLineAndKeepsEveryOtherByte) {
    const std::string remark = "/*" + std::string(5000, '*') + " SENSOR2 */";
    const std::pair<std::string, std::string> cases[] = {
        {"[TRK]\r\nSENSOR1 SENSOR_OFFSET 1\r\nsensor2,\r\n\tsensor_offset 2 ; old\r\n\r\n; end",
         "[TRK]\r\nSENSOR1 SENSOR_OFFSET 1\r\nsensor2,\r\n\tNEW\r\n\r\n; end"},
        {"[TRK]\r\nSENSOR2\r\nSENSOR_OFFSET\r\nHEMISPHERE 1\r\n", "[TRK]\r\nSENSOR2\r\nNEW\r\nHEMISPHERE 1\r\n"},
        {"[TRK]\r\nSENSOR2\r\nSENSOR_DATA 7\r\n; next\r\n  SENSOR3 SENSOR_OFFSET 3\r\n",
         "[TRK]\r\nSENSOR2\r\nSENSOR_DATA 7\r\n; next\r\n  NEW\r\nSENSOR3 SENSOR_OFFSET 3\r\n"},
        {"[TRK]\nSENSOR2\nTRACKER\n", "[TRK]\nSENSOR2\nNEW\nTRACKER\n"},
        {"SENSOR2\r\n[TRK]\r\nSENSOR2\r\n[PIX]", "SENSOR2\r\n[TRK]\r\nSENSOR2\r\nNEW\r\n[PIX]"},
        {"[TRK]\r\nSENSOR2 ; the last", "[TRK]\r\nSENSOR2 ; the last\r\nNEW\r\n"},
        {"[TRK] " + remark + " SENSOR2 SENSOR_OFFSET 1", "[TRK] " + remark + " SENSOR2 NEW"},
    };
    for (const auto& [before, after] : cases) {
        pod.write("c:\\config.qrc", before);
        EXPECT_TRUE(setOffsetOfSensor2());
        EXPECT_EQ(pod.read("c:\\config.qrc"), after);
    }
    EXPECT_TRUE(pc::findFiles("*.tmp").empty());
    EXPECT_EQ(pc::openFileCount(), 0);
}

TEST_F(Updater, ChangesNothingWithoutTheSubSection) {
    EXPECT_FALSE(setOffsetOfSensor2());
    EXPECT_FALSE(pod.exists("c:\\config.qrc"));
    for (const char* text : {"[PIX]\r\nSENSOR2\r\n", "[TRK]\r\nSENSOR1\r\n[GAME]\r\nSENSOR2 SENSOR_OFFSET 1\r\n"}) {
        pod.write("c:\\config.qrc", text);
        EXPECT_FALSE(setOffsetOfSensor2());
        EXPECT_EQ(pod.read("c:\\config.qrc"), text);
    }
}

TEST_F(Updater, KeepsTheEarlierFileThroughAFullDiskAndAKilledSave) {
    const std::string earlier = "[TRK]\r\nSENSOR2\r\nSENSOR_OFFSET 1 2 3\r\n", later = "[TRK]\r\nSENSOR2\r\nNEW\r\n";
    pod.write("c:\\config.qrc", earlier);
    test::onFullDisk(10, [&] { EXPECT_FALSE(setOffsetOfSensor2()); });
    EXPECT_EQ(pod.read("c:\\config.qrc"), earlier);

    test::killAtEveryStep([&] { setOffsetOfSensor2(); }, 0, later.size() - 1,
                          [&] {
                              const std::string now = pod.read("c:\\config.qrc");
                              EXPECT_TRUE(now == earlier || now == later) << now;
                              pod.write("c:\\config.qrc", earlier);
                          });
    EXPECT_TRUE(setOffsetOfSensor2());
    EXPECT_EQ(pod.read("c:\\config.qrc"), later);
}

TEST_F(Updater, LeavesAnotherProgramsTemporaryFileAlone) {
    pod.write("c:\\temp0000.tmp", "theirs");
    pod.write("c:\\config.qrc", "[TRK] SENSOR2");
    EXPECT_TRUE(setOffsetOfSensor2());
    EXPECT_EQ(pod.read("c:\\temp0000.tmp"), "theirs");
}

}  // namespace
