#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "config_section.h"
#include "kob.h"
#include "log_file.h"
#include "misc.h"
#include "tests/support/test_pc.h"

namespace {

using namespace std::literals;

MISCCONFIG config() {
    MISCCONFIG record;
    MISC_GetConfig(&record);
    return record;
}

// The library keeps the configuration that it has read until it is closed, open or not.
class Misc : public testing::Test {
protected:
    ~Misc() override { MISC_Close(); }

    test::Pc pc;
};

TEST_F(Misc, ReadsItsOwnSection) {
    struct Case {
        std::string text;
        INT32 status;
        UINT32 systemType;
    };
    const Case cases[] = {
        {"", 0, 1},
        {"[misc] solvane", 0, 2},
        {"[MISC]\nTAVREL\nIBBICK\n[CTRL]\nSOLVANE", 0, 3},
        {"[MISC]\nSITE TAVREL\nlamp7 on", 0, 1},
        {"[MISC]\nFOREIGN 1\nSOLVANE", -11, 2},
        {"[MISC]\nSITE\nSOLVANE", 0, 2},
        {"[MISC]\nSITE ; alone\n[CTRL]\nSOLVANE", 0, 1},
        {"[MISC]\nSITE " + std::string(300, 'x') + " TAVREL\n", 0, 1},
    };
    pc.write("c:\\keyword.qrc", "[MISC] site LAMP*\n[CTRL] FOREIGN");
    for (const Case& c : cases) {
        pc.write("c:\\config.qrc", c.text);
        EXPECT_EQ(MISC_Open("VK7", "00.01.07"), c.status) << c.text;
        EXPECT_EQ(+config().systemType, c.systemType) << c.text;
        EXPECT_EQ(MISC_Close(), 0);
    }
    EXPECT_EQ(pc::openFileCount(), 0);
    EXPECT_EQ(pc.takeOutput(), "");
}

TEST_F(Misc, TheEnvironmentNamesTheConfigurationFile) {
    EXPECT_STREQ(FILE_GetConfigFileName(), "c:\\config.qrc");
    pc.write("d:\\other.qrc", "[MISC] IBBICK");
    pc.setEnvironment("QRCCONFIGFILE", "d:\\other.qrc");
    EXPECT_EQ(+config().systemType, 3);
    EXPECT_STREQ(FILE_GetConfigFileName(), "d:\\other.qrc");
}

TEST_F(Misc, OpensWithoutAFileButNotWithAnotherVersion) {
    EXPECT_EQ(MISC_Open("HEIST", "00.01.05"), -3);
    MISC_PrintError(-99);
    EXPECT_EQ(pc.takeOutput(), "MISC ERROR (-3) : Bad version.\nMISC ERROR (-99) : Unknown error code.\n");
    EXPECT_EQ(MISC_GetErrorText(-99), nullptr);
    EXPECT_EQ(MISC_Close(), -1);

    EXPECT_EQ(MISC_Open("HEIST", "00.01.07"), -10);
    EXPECT_TRUE(bool(config().open));
    EXPECT_EQ(MISC_Close(), 0);
    EXPECT_EQ(MISC_Close(), -1);
    EXPECT_STREQ(config().expCode, "HEIS");
    KOB_Close();
    EXPECT_EQ(pc.takeOutput(), "Error in FILE_Close, unbalanced open / close\n");
}

TEST_F(Misc, UpdateTakesOnlyTheTimerCount) {
    MISC_Open(nullptr, "00.01.07");
    TIME_SetTimer(3, 42);
    MISCCONFIG wanted = config();
    wanted.systemType = MISC_IBBICK;
    wanted.numTimers = 50;
    EXPECT_EQ(MISC_UpdateConfig(&wanted), 0);
    EXPECT_EQ(+wanted.systemType, 1);
    EXPECT_EQ(TIME_GetTime(3), 42);
    EXPECT_EQ(TIME_StopTimer(50), -14000);

    wanted.version = 1;
    EXPECT_EQ(MISC_UpdateConfig(&wanted), -20);
    EXPECT_EQ(+wanted.version, 107);
    wanted.numTimers = -1;
    EXPECT_EQ(MISC_UpdateConfig(&wanted), -2);
    EXPECT_EQ(+wanted.numTimers, 50);
    MISC_Close();
}

TEST_F(Misc, ItsMarkersAreInTheProgramFile) {
    MISC_PrintVersion();
    EXPECT_EQ(pc.takeOutput(), "MISC library v00.01.07\n");

    std::ifstream self("/proc/self/exe", std::ios::binary);
    const std::string program{std::istreambuf_iterator<char>(self), {}};
    // Put together here, or this test's own texts would be found.
    for (const char* marker : {"VER:MISC library v00.01.07", "COPY:MISC ", "COMPILER:MISC ", "DATETIME:MISC ",
                               "VER:KOB library v01.00.00"}) {
        EXPECT_NE(program.find("\0$"s + marker), program.npos) << marker;
    }
}

TEST(Section, ReportsABadValueAndReadsOn) {
    static constexpr qrc::Keyword<INT32> kKeys[] = {
        {"DELAY", [](pc::File* file, INT32& delay) { return FILE_GetInt(file, &delay); }},
    };
    test::Pc pc;
    pc.write("c:\\config.qrc", "[NET] delay soon DELAY 0x10");
    INT32 delay = 0;
    const qrc::SectionReport report = qrc::readSection("NET", kKeys, delay);
    EXPECT_EQ(report.valueError, -10001);
    EXPECT_FALSE(report.illegalToken);
    EXPECT_EQ(delay, 16);
    EXPECT_FALSE(qrc::readSection("SND", kKeys, delay).sectionFound);
}

TEST(Logs, TheLogListIsMatchedByPrefix) {
    test::Pc pc;
    char data[200] = "old";
    EXPECT_EQ(KOB_GetLogData("NET", data), -13002);
    EXPECT_STREQ(data, "");
    pc.setEnvironment("qrclog", "TRK" + std::string(300, '-') + ";NETx");
    EXPECT_EQ(KOB_GetLogData("net", data), 0);
    EXPECT_STREQ(data, "x");
    EXPECT_EQ(KOB_GetLogData("TRK", data), 0);
    EXPECT_EQ(data, std::string(199, '-'));
    EXPECT_EQ(KOB_GetLogData("SND", nullptr), -13001);
}

TEST(Logs, ALibraryLogWritesOnlyWhileOpen) {
    test::Pc pc;
    pc.write("net.log", "yesterday");
    qrc::LogFile log("net.log");
    EXPECT_EQ(log.print("before\n"), 0);
    log.open("hello\n");
    EXPECT_EQ(log.print("%d\n", 42), 3);
    log.close("bye\n");
    log.print("after\n");
    EXPECT_EQ(pc.read("net.log"), "hello\r\n42\r\nbye\r\n");
}

TEST(Logs, TheDebugLogGoesToTheConsoleUntilNamed) {
    test::Pc pc;
    pc.clock.spend(307s);
    DBG_Printf("%s|%s|%s", DATE_GetDateS(), DATE_GetTimeS(), DATE_GetDateTimeS());
    EXPECT_EQ(pc.takeOutput(), "07 Jun 1995|10:05:07|07 Jun 1995 10:05:07");

    DBG_SetDebugFile("debug.log");
    DBG_Printf("old");
    DBG_ClearDebugFile();
    DBG_Printf("a");
    EXPECT_EQ(DBG_Printf("%d\n", 12), 3);
    EXPECT_EQ(pc.read("debug.log"), "a12\r\n");
    DBG_SetDebugFile("missing\\debug.log");
    EXPECT_EQ(DBG_Printf("lost"), 0);
    DBG_SetDebugFile(nullptr);  // back to the console, for the tests that follow
}

}  // namespace
