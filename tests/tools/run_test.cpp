#include "tests/tools/tool_fixture.h"

namespace {

struct RunTool : ToolTest {
    RunTool() : ToolTest("run") {}

    std::string batchFor(const Arguments& arguments) {
        EXPECT_EQ(run(arguments), "");
        return folder.read("runtemp7.bat");
    }

    std::string listing() {
        const std::string output = run({});
        return output.substr(output.find(":\n\n") + 3);
    }
};

TEST_F(RunTool, WritesABatchFileThatCallsTheRunFileAndComesBack) {
    addExperience("c/ABCD0204", "ABCD", "NAME Arena");
    addExperience("d/ABCD0204", "ABCD", "NAME Copy");
    addExperience("d/WXYZ", "WXYZ", "CODE X2 NAME Second");
    folder.write("home/d/WXYZ/X2run.bat", "");
    EXPECT_EQ(batchFor({"ABCD0204", "x", "/y"}),
              "@echo off\r\nc:\r\ncd \\ABCD0204\r\ncall ABCDrun.bat x  /y \r\nH:\r\ncd H:\\\r\n");
    EXPECT_EQ(batchFor({"x2"}), "@echo off\r\nd:\r\ncd \\WXYZ\r\ncall X2run.bat\r\nH:\r\ncd H:\\\r\n");
    EXPECT_EQ(batchFor({"ABCD"}), "@echo off\r\necho.\r\necho Could not find experience 'ABCD'\r\necho.\r\n");
}

TEST_F(RunTool, ListsWhatCanBeRunAndLeavesAnEmptyBatchFile) {
    addExperience("c/ABCD0204", "ABCD", "; NAME Comment\r\nname Arena, part two  \r\n");
    addExperience("c/ZED", "ZED", "NAME Zed\nCODE X1\nNAME One\nCODE X2\nNAME No run file\n");
    folder.write("home/c/ZED/X1run.bat", "");
    addExperience("d/B", "B", "NAME\nCODE ..\\Q\nNAME Outside\nCODE LONGER\nNAME Too long\n");
    folder.write("home/d/Qrun.bat", "");
    folder.write("home/d/B/LONGERrun.bat", "");
    addExperience("d/0300", "DIG", "NAME No code in the directory's name");
    folder.write("home/d/NOEX/NOEX.inf", "NAME No program");
    folder.write("home/d/NOEX/NOEXrun.bat", "");
    folder.write("runtemp7.bat", "old");

    EXPECT_EQ(run({}),
              "\nRUN tool v01.02.00\nCopyright (c) the Pod authors\n\nUsage : run <experience>\n\n"
              "Available experiences :\n\n"
              "\tB          \n\tX1         One\n\tZED        Zed\n\n\tABCD0204   Arena, part two (v2.04)\n\n");
    EXPECT_TRUE(folder.exists("runtemp7.bat"));
    EXPECT_EQ(folder.read("runtemp7.bat"), "");
}

TEST_F(RunTool, ListsAHundredExperiencesAtMost) {
    std::string descriptor;
    for (int row = 0; row < 60; ++row) descriptor += "NAME n\n";
    addExperience("c/B", "B", descriptor);
    addExperience("d/A", "A", descriptor);
    const std::string rows = listing();
    EXPECT_EQ(std::ranges::count(rows, 'B'), 60);
    EXPECT_EQ(std::ranges::count(rows, 'A'), 40);
}

TEST_F(RunTool, LetsNoCommandIntoTheBatchFileAndLeavesNoOldOne) {
    addExperience("c/ABCD", "ABCD", "NAME Arena");
    addExperience("c/EVIL.&x", "EVIL", "NAME Found by the search");
    for (const Arguments& arguments :
         {Arguments{"a&b"}, {"ABCD", ">x"}, {"ABCD", "%path%"}, {"ABCD", "a\nb"}, {"EVIL"}}) {
        folder.write("runtemp7.bat", "old");
        EXPECT_THAT(run(arguments, 1), HasSubstr("Illegal character"));
        EXPECT_EQ(folder.read("runtemp7.bat"), "");
    }
}

TEST_F(RunTool, SaysSoWhenTheBatchFileCannotBeMade) {
    folder.write("runtemp7.bat/in the way", "");
    EXPECT_EQ(run({"ABCD"}, 1), "Could not create runtemp7.bat\n");
}

}  // namespace
