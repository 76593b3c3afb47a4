#include "tests/tools/tool_fixture.h"

namespace {

struct Packwell : ToolTest {
    Packwell() : ToolTest("packwell") {
        addExperience("c/ABCD0204", "ABCD", "NAME Arena");
        for (const std::string name : {"mainb.out", "models/A.BIN", "models/deep/b", "fonts/f.vst", "notes.txt"}) {
            folder.write("home/c/ABCD0204/" + name, name);
        }
    }
};

TEST_F(Packwell, ListsFilesInCopyOrderOrDataDirectoriesAsWildcards) {
    EXPECT_EQ(run({"c:\\ABCD0204", "/l"}),
              "c:\\ABCD0204\\ABCD.exe\nc:\\ABCD0204\\ABCDrun.bat\nc:\\ABCD0204\\ABCD.inf\nc:\\ABCD0204\\mainb.out\n"
              "c:\\ABCD0204\\models\\A.BIN\nc:\\ABCD0204\\models\\deep\\b\nc:\\ABCD0204\\fonts\\f.vst\n");
    EXPECT_EQ(run({"/zlLIST.TXT", "c:\\ABCD0204\\"}), "");
    EXPECT_THAT(folder.read("LIST.TXT"),
                EndsWith("mainb.out\r\nc:\\ABCD0204\\models\\*.*\r\nc:\\ABCD0204\\fonts\\*.*\r\n"));
}

TEST_F(Packwell, CopiesTheTreeBelowTheDestination) {
    EXPECT_THAT(run({"c:\\ABCD0204", "d:", "/x"}),
                testing::StartsWith("Illegal argument - /x\nCopy c:\\ABCD0204\\ABCD.exe\n"));
    EXPECT_EQ(folder.read("home/d/ABCD0204/models/deep/b"), "models/deep/b");
    EXPECT_FALSE(folder.exists("home/d/ABCD0204/notes.txt"));

    run({"d:ABCD0204", "h:\\SET1\\"});
    EXPECT_EQ(folder.read("SET1/ABCD0204/ABCD.exe"), "program");
}

TEST_F(Packwell, FindsAnExperienceByItsCodeOrByItsDescriptor) {
    addExperience("d/WXYZ", "WXYZ", "NAME Plain");
    addExperience("d/0300", "DIG", "NAME Digits");
    EXPECT_EQ(run({"wxyz", "/l"}), "d:\\wxyz\\wxyz.exe\nd:\\wxyz\\wxyzrun.bat\nd:\\wxyz\\wxyz.inf\n");
    EXPECT_EQ(run({"d:\\0300", "/l"}), "d:\\0300\\DIG.exe\nd:\\0300\\DIGrun.bat\nd:\\0300\\DIG.inf\n");
}

TEST_F(Packwell, ReportsWhatItCannotDoAndHarmsNothing) {
    folder.write("file", "");
    const std::pair<Arguments, std::string> cases[] = {
        {{"c:\\ABCD0204"}, "Error - destination not specified\n\nPACKWELL tool v01.01.00\n"},
        {{"ABCD0204", "d:"}, "Could not find experience ABCD0204\n"},
        {{"0300", "d:"}, "Could not find experience in 0300\n"},
        {{"c:\\ABCD0204", "/lnowhere\\list"}, "Could not open list file nowhere\\list\n"},
        {{"c:\\ABCD0204", "file"}, "Could not copy to file\\ABCD0204\\ABCD.exe"},
        {{"c:\\ABCD0204", "c:"}, "Could not copy to c:\\ABCD0204\\ABCD.exe"},
    };
    for (const auto& [arguments, message] : cases) EXPECT_THAT(run(arguments, 1), HasSubstr(message));
    EXPECT_EQ(folder.read("home/c/ABCD0204/ABCD.exe"), "program");

    EXPECT_THAT(run({"c:\\ABCD0204", "d:", "?"}), HasSubstr("Usage : packwell"));
    EXPECT_FALSE(folder.exists("home/d/ABCD0204"));
}

}  // namespace
