#include "misc.h"
#include "stat.h"
#include "tests/support/test_pc.h"
#include "tests/tools/tool_fixture.h"

namespace {

constexpr char kFile[] = "home/c/stats/stats.dat";

struct Creditstat : ToolTest {
    Creditstat() : ToolTest("creditstat") {}
};

std::string statisticsFile(const std::vector<std::pair<std::string, std::string>>& records) {
    pc::ByteWriter file;
    file.text("STAT0100", 8).u32(16).u32(0);
    for (const auto& [type, data] : records) file.text(type, 4).u32(data.size()).append(pc::bytesOf(data));
    file.patch32(12, file.size());
    return std::string(pc::charactersOf(file.bytes()));
}

std::string creditRecord(char weekday) {
    std::string data = "ABCD\0\x1F\0\x0B\0\x63\0"s + weekday;
    data.resize(757);
    return data;
}

TEST_F(Creditstat, PrintsWhatTheStatisticsLibraryWrote) {
    test::Pc pc;
    pc.write("c:\\config.qrc", "");
    MISC_Open("VK7", MISC_VERSION);
    STAT_Open(STAT_VERSION);
    for (const CreditType type : {CreditType::Keyboard, CreditType::Keyboard, CreditType::Continual}) {
        STAT_AddTime(type, 180, 1);
    }
    for (int game = 0; game < 5; ++game) STAT_AddTime(CreditType::Device, 180, 2);
    STAT_Close();
    MISC_Close();

    folder.write(kFile, pc.read("c:\\stats\\stats.dat"));
    EXPECT_EQ(run({}),
              "\n\nGame Statistics for VK7 on Wednesday 7/6/1995\n\n\n"
              "               Credit Totals  |\n"
              "              -----------------\n"
              "10:00 - 10:30 P1K 003 P2K 000 |\n"
              "              P1D 000 P2D 005 |\n");
}

TEST_F(Creditstat, LabelsEveryPeriodAndPassesOverOtherRecords) {
    EXPECT_EQ(run({}), "");
    std::string busy = creditRecord(5);
    for (const int period : {0, 2, 30}) busy[13 + 24 * period + 3] = busy[13 + 24 * period + 4] = '\xFF';
    folder.write(kFile, statisticsFile({{"CRED", busy}, {"XTRA", "abc"}, {"CRED", creditRecord(99)}}));
    EXPECT_THAT(run({}),
                testing::AllOf(HasSubstr("for ABCD on Friday 31/12/1999\n"), HasSubstr("Before 08:00  P1K 000 P2K 510"),
                               HasSubstr("08:30 - 09:00 P1K"), HasSubstr("After 23:00   P1K"),
                               EndsWith("|\n\n\nGame Statistics for ABCD on Unknown 31/12/1999\n\n")));
}

TEST_F(Creditstat, ReportsADamagedFileAndLeavesItAlone) {
    const std::string whole = statisticsFile({{"CRED", creditRecord(0)}});
    for (const std::string& damaged :
         {whole.substr(0, 400), whole.substr(0, 9), statisticsFile({{"CRED", "short"}}), std::string(900, 'x')}) {
        folder.write(kFile, damaged);
        EXPECT_THAT(run({}, 1), HasSubstr("statistics file"));
        EXPECT_EQ(folder.read(kFile), damaged);
    }
}

}  // namespace
