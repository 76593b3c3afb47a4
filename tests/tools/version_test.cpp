#include "tests/tools/tool_fixture.h"

namespace {

struct Version : ToolTest {
    Version() : ToolTest("version") {}

    std::string scan(const std::string& bytes, Arguments options = {}) {
        folder.write("a.exe", bytes);
        options.push_back("a.exe");
        return run(options);
    }
};

const std::string kLibrary = "\0$VER:MISC library v00.01.07\0$COPY:NET x\0$DATETIME:misc Dec 22 1994\0"s;

TEST_F(Version, ShowsARowForEachNameAndAColumnForEachOption) {
    EXPECT_EQ(scan(kLibrary), "MISC library v00.01.07 \nNET   \n");
    EXPECT_EQ(scan(kLibrary + "$COMPILER:NET  cc\r", {"-c", "/DT", "/b"}),
              "VER tool v01.05.02\n\nMISC library v00.01.07  Dec 22 1994 \nNET   cc  \n");
}

TEST_F(Version, ScansRawBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"$VER:PACKWELL tool\n", "PACK WELL tool \n"},
        {"$$VER:NONE x\n", ""},
        {"$VER:CUT off by the end", ""},
        {"$VER:A old\n$VER:a new\n", "A    new \n"},
        {std::string(2045, 0) + "$VER:EDGE of a block\n", "EDGE of a block \n"},
        {"$VER:LONG" + std::string(496, 'x') + "$VER:NEXT y\n", "LONG " + std::string(495, 'x') + " \nNEXT y \n"},
    };
    for (const auto& [bytes, table] : cases) EXPECT_EQ(scan(bytes), table);
}

TEST_F(Version, SearchesEveryDirectoryAndStartsEachFileAfresh) {
    folder.write("top/a.exe", "$VER:A 1\n$VE");
    folder.write("top/b.exe", "R:HALF x\n");
    folder.write("top/sub/c.exe", "$VER:C 3\n");
    folder.write("top/sub/d.txt", "$VER:D 4\n");
    EXPECT_EQ(run({"top\\*.exe", "/s"}), "\ntop\\a.exe\nA    1 \n\ntop\\b.exe\n\ntop\\sub\\c.exe\nC    3 \n");
    EXPECT_EQ(run({"top\\*.txt"}, 1), "No files found matching top\\*.txt\n");
}

TEST_F(Version, WritesTheLastFilesMarkersToAFile) {
    folder.write("first.exe", "$VER:A 1\n");
    folder.write("last.exe", kLibrary);
    EXPECT_EQ(run({"*.exe", "/dt", "/fout"}), "\nfirst.exe\n\nlast.exe\n");
    EXPECT_EQ(folder.read("out"), "$VER:MISC library v00.01.07\0$DATETIME:MISC Dec 22 1994\0"s);
    EXPECT_EQ(run({"last.exe", "/fno\\out"}, 1), "Could not open output file no\\out\n");
    EXPECT_THAT(run({"last.exe", "/S"}, 1), EndsWith("/?        - display this message\n"));
}

TEST(InstalledTools, CarryTheirOwnMarkersAndThoseOfTheirLibraries) {
    const test::ScratchFolder folder;
    const auto markersOf = [&](const std::string& tool) {
        return test::run(folder, {"version", {"c:\\tools\\" + tool + ".exe"}}).output;
    };
    EXPECT_THAT(markersOf("run"),
                testing::AllOf(HasSubstr("RUN  tool v01.02.00 \n"), HasSubstr("MISC library v00.01.07 \n"),
                               HasSubstr("KOB  library v01.00.00 \n")));
    EXPECT_EQ(markersOf("version"), "VER  tool v01.05.02 \n");
    EXPECT_EQ(markersOf("polywend"), "POLY WEND tool v01.03.00 \n");
}

}  // namespace
