// The operator's tools on a game as the build installs it.
#include <gmock/gmock.h>

#include "tests/support/run.h"

namespace {

using testing::HasSubstr;

TEST(InstalledGame, CarriesTheMarkerOfEveryLibrary) {
    const test::ScratchFolder folder;
    const std::string table = test::run(folder, {"version", {"c:\\VK7\\VK7.exe"}}).output;
    for (const char* row :
         {"VK7  experience v02.04.00", "MISC library v00.01.07", "KOB  library v01.00.00", "EXP  library v01.02.26",
          "CTRL library v01.03.51", "TRK  library v01.04.42", "PIX  library v01.05.65", "SND  library v00.01.56",
          "CD   Library v00.01.35", "NET  library v00.02.29", "STAT library v00.01.13"}) {
        EXPECT_THAT(table, HasSubstr(row));
    }
}

TEST(InstalledGame, IsListedAndStartedByTheLauncher) {
    const test::ScratchFolder folder;
    EXPECT_THAT(test::run(folder, {"run", {}}).output, HasSubstr("\tVK7        Wyvorn Rumble 2"));
    EXPECT_EQ(test::run(folder, {"run", {"VK7"}}).status, 0);
    EXPECT_THAT(folder.read("runtemp7.bat"), HasSubstr("c:\r\ncd \\VK7\r\ncall VK7run.bat\r\n"));
}

}  // namespace
