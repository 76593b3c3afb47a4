#include <gtest/gtest.h>

#include "misc.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace {

TEST(Files, TheSearchPathIsTriedInOrder) {
    test::Pc pc;
    const std::string deep = "d:\\" + std::string(70, 'x') + "\\";
    for (const std::string& path : {deep + "both", deep + "second"}) pc.write(path, "");
    pc.write("c:\\first\\both", "");
    pc.setEnvironment("HEISPATH", "c:\\first;" + deep);
    MISC_Open("HEIST", MISC_VERSION);

    EXPECT_STREQ(FILE_ConstructName("both"), "c:\\first\\both");
    EXPECT_EQ(FILE_ConstructName("second"), deep + "second");
    EXPECT_STREQ(FILE_ConstructName("neither"), "neither");
    MISC_Close();
    EXPECT_STREQ(FILE_ConstructName("both"), "both");
}

TEST(Files, MakeDirMakesEveryLevelOrNamesTheOneThatFailed) {
    test::Pc pc;
    EXPECT_EQ(FILE_MakeDir("d:\\a\\b\\c\\"), 0);
    EXPECT_EQ(FILE_MakeDir("d:\\a\\b"), 0);
    EXPECT_EQ(FILE_MakeDir(".\\here"), 0);
    pc.write("d:\\a\\game.exe", "");
    EXPECT_EQ(FILE_Exists("d:\\a\\b\\c"), 2);
    EXPECT_EQ(FILE_Exists("c:\\here"), 2);
    EXPECT_EQ(FILE_Exists("d:\\a\\*.EXE"), 1);
    EXPECT_EQ(FILE_Exists("d:\\a\\*.bat"), 0);

    EXPECT_EQ(FILE_MakeDir("d:\\a\\game.exe\\x"), -10009);
    EXPECT_EQ(FILEI_errorFile, "d:\\a\\game.exe");
}

TEST(Files, CopyIsExactAndMakesDirectoriesOnRequest) {
    test::Pc pc;
    const std::string bytes = "a\r\n\x1A\n" + std::string(5000, '\0');
    pc.write("c:\\source", bytes);
    EXPECT_EQ(FILE_Copy("c:\\source", "d:\\x\\y\\copy", FALSE), -10007);
    EXPECT_EQ(FILE_Copy("c:\\source", "d:\\x\\y\\copy", TRUE), 0);
    EXPECT_EQ(pc.read("d:\\x\\y\\copy"), bytes);
}

TEST(Files, AFailedCopyHarmsNothing) {
    test::Pc pc;
    pc.write("c:\\config.qrc", "precious");
    EXPECT_EQ(FILE_Copy("c:\\missing", "c:\\config.qrc", FALSE), -10006);
    EXPECT_EQ(FILE_Copy("c:\\config.qrc", "CONFIG.QRC", FALSE), -10007);
    EXPECT_EQ(pc.read("c:\\config.qrc"), "precious");

    pc.write("c:\\big", std::string(100, 'b'));
    test::onFullDisk(50, [] { EXPECT_EQ(FILE_Copy("c:\\big", "c:\\config.qrc", FALSE), -10005); });
    EXPECT_EQ(pc.read("c:\\config.qrc"), "precious");
}

}  // namespace
