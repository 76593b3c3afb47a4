#include "tracked_pod.h"

namespace {

using Config = TrackedPod;

TEST_F(Config, DefaultsWithoutAFile) {
    TRKCONFIG read;
    EXPECT_EQ(TRK_GetConfig(&read), -2003);
    EXPECT_EQ(read.version, 10442);
    EXPECT_EQ(read.consoleType, 2);
    EXPECT_EQ(read.cardConfig[31].trackerType, 2);
    EXPECT_EQ(read.cardConfig[0].sensorMap[5], 32u);
    EXPECT_EQ(read.sensorConfig[3].hemisphere, (QRCVEC{-1, 0, 1}));
    EXPECT_EQ(read.sensorConfig[3].transmitterRole, 2);
    EXPECT_EQ(read.sensorConfig[4].transmitterRole, 0);
    EXPECT_EQ(TRK_Close(), -2001);
}

TEST_F(Config, RefusesAnotherVersion) {
    EXPECT_EQ(TRK_Open("01.04.35"), -2212);
    TRK_PrintError(-2214);
    TRK_PrintVersion();
    EXPECT_EQ(pc.takeOutput(),
              "TRK ERROR (-2212) : Bad version.\nTRK ERROR (-2214) : Unknown error code.\nTRK library v01.04.42\n");
}

TEST_F(Config, KeysApplyInOrderToTheSelectionOrToAll) {
    configure(
        "baud_rate 9600 SENSOR2 WORLD_OFFSET 1 2 3 0 0 0 CONSOLE_TYPE sv\n"
        "SENSOR3 WORLD_OFFSET 1 2 3 90 0 0 HEMISPHERE 0 0 1 MAP off SENSOR_DATA x rl\n"
        "TRACKER1 FREQUENCY 3 SPACEPAD SENSOR_MAP 21.4 SYNC_MODE EXTERNAL\n"
        "TRACKER3 SPACEPAD SERIAL_PORT COM2");
    TRKCONFIG read;
    ASSERT_EQ(TRK_GetConfig(&read), 0);
    EXPECT_EQ(read.numCards, 2);
    EXPECT_EQ(read.sensorConfig[1].worldOffset, (TRKREC{0, -500, 1250}));
    const TRKSENSOR& third = read.sensorConfig[2];
    EXPECT_EQ(third.worldOffset, (TRKREC{1, 2, 3, kPi / 2}));
    EXPECT_EQ(third.hemisphere, (QRCVEC{0, 0, 1}));
    EXPECT_EQ(third.transmitterRole, 0);
    EXPECT_EQ(third.sensorData, 0x21u);
    EXPECT_THAT(std::vector(read.cardConfig[0].sensorMap, read.cardConfig[0].sensorMap + 5),
                ElementsAre(2, 1, 0, 8, 0));
    EXPECT_EQ(read.cardConfig[0].frequency, -3);
    EXPECT_EQ(read.cardConfig[0].syncMode, 2);
    EXPECT_EQ(read.cardConfig[2].frequency, -6);
    EXPECT_EQ(read.cardConfig[2].serialPort, 2);
    EXPECT_EQ(read.cardConfig[9].baudRate, 9600);
}

TEST_F(Config, ABadLineIsReportedAndTheRestStillRead) {
    pc.write("c:\\keyword.qrc", "[TRK]\nOWNER\n");
    const std::pair<std::string, INT32> kLines[] = {
        {"TRACKER33", -2208},
        {"INSIDETRAK", -2208},
        {"tracker1", -2200},
        {"OWNER the arcade", 0},
        {"SENSOR0", -2205},
        {"SENSOR_MAP 10", -2205},
        {"SENSOR_MAP " + std::string(33, '1'), -2205},
        {"WORLD_OFFSET 1 2 3 4 5 six", -2206},
        {"ENV_OFFSET none", -2206},
        {"HEMISPHERE 1 0 up", -2206},
        {"PARALLEL_COMPENSATION -0.1", -2206},
        {"PERPENDICULAR_COMPENSATION 1.1", -2206},
        {"FILTER_VM 1 2 three", -2206},
        {"SERIAL_PORT COM3", -2203},
        {"CONSOLE_TYPE XL", -2201},
        {"IO_ADDRESS here", -2210},
        {"SYNC_MODE BOTH", -2209},
        {"BAUD_RATE 1234", -2207},
        {"SENSOR_DATA X Y Q", -2211},
        {"FREQUENCY 9", -2213},
        {"MAP BOSS", -2214},
    };
    for (const auto& [line, code] : kLines) {
        configure(line + "\nTRACKER1 FIXED_TRACKER");
        TRKCONFIG read;
        EXPECT_EQ(TRK_GetConfig(&read), code) << line;
        EXPECT_EQ(read.cardConfig[0].trackerType, 3) << line;
        TRK_Close();
    }
}

TEST_F(Config, RepeatedCardsCannotOverrunTheTable) {
    std::string section;
    for (int i = 0; i < 40; ++i) section += "TRACKER1 FIXED_TRACKER\n";
    ASSERT_EQ(open(section), 0);
    EXPECT_EQ(config().numCards, 32);
}

TEST_F(Config, ARefusedFieldComesBackAndTheOthersAreTaken) {
    ASSERT_EQ(open(kInsideTraks), 0);
    const std::pair<void (*)(TRKCONFIG&), INT32> kEdits[] = {
        {[](TRKCONFIG& c) { c.cardConfig[0].firmwareVersion = 1; }, -2204},
        {[](TRKCONFIG& c) { c.sensorConfig[0].cardIndex = 1; }, -2204},
        {[](TRKCONFIG& c) { c.consoleType = 5; }, -2201},
        {[](TRKCONFIG& c) { c.numCards = 33; }, -2208},
        {[](TRKCONFIG& c) { c.cardConfig[0].trackerType = 3; }, -2202},
        {[](TRKCONFIG& c) { c.cardConfig[5].trackerType = 5; }, -2202},
        {[](TRKCONFIG& c) { c.cardConfig[5].serialPort = 3; }, -2203},
        {[](TRKCONFIG& c) { c.cardConfig[0].syncMode = 0; }, -2209},
    };
    for (const auto& [spoil, code] : kEdits) {
        TRKCONFIG edit = config();
        const UINT32 data = --edit.sensorConfig[0].sensorData;
        spoil(edit);
        EXPECT_EQ(TRK_UpdateConfig(&edit), code);
        EXPECT_EQ(edit.sensorConfig[0].sensorData, data);
        EXPECT_EQ(TRK_UpdateConfig(&edit), 0);
    }
}

TEST_F(Config, ASensorCanBeSwitchedOffAndOnAgain) {
    ASSERT_EQ(open(kInsideTraks), 0);
    TRKCONFIG edit = config();
    edit.cardConfig[0].activeSensors = 2;
    TRK_UpdateConfig(&edit);
    EXPECT_EQ(edit.activeSensors, 14u);
    edit.cardConfig[0].activeSensors = TRK_ALL;
    TRK_UpdateConfig(&edit);
    EXPECT_EQ(edit.cardConfig[0].activeSensors, 3u);
}

TEST_F(Config, ANewConsoleTypeReachesTheCards) {
    ASSERT_EQ(open(kInsideTraks), 0);
    seat1.setMounting(boards::InsideTrak::kSitDownMounting);
    seat1.setPose(0, {10, 20, 1100, 1});
    EXPECT_THAT(read(1), testing::Not(isAt({10, 20, 1100, 1})));

    TRKCONFIG edit = config();
    edit.consoleType = TRK_CONSOLE_SV;
    ASSERT_EQ(TRK_UpdateConfig(&edit), 0);
    EXPECT_THAT(read(1), isAt({10, 20, 1100, 1}));
}

}  // namespace
