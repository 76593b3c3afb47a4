#include <sys/resource.h>

#include "tests/tools/tool_fixture.h"

namespace {

struct Seekmere : ToolTest {
    Seekmere() : ToolTest("seekmere") {}
};

TEST_F(Seekmere, FindsOrdinaryFilesDepthFirstOnOneDriveOrAll) {
    for (const char* name : {"z.sys", "a/b/deep.sys", "a/x.sys", "dir.sys/other.txt", ".hidden.sys"})
        folder.write(name, "");
    EXPECT_EQ(run({"ignored", "/x", "*.SYS"}), "\\\\z.sys\n\\a\\x.sys\n\\a\\b\\deep.sys\n");
    folder.write("home/c/CONFIG.SYS", "");
    folder.write("home/d/DOS/CONFIG.SYS", "");
    EXPECT_EQ(run({"config.sys", "/a"}),
              "C:\\\\CONFIG.SYS\nD:\\DOS\\CONFIG.SYS\nH:\\home\\c\\CONFIG.SYS\nH:\\home\\d\\DOS\\CONFIG.SYS\n");
    EXPECT_THAT(run({"/a"}), HasSubstr("authors\n\nUsage: seekmere filename [/a][/?]\n"));
}

struct Info : ToolTest {
    Info() : ToolTest("info") {}
};

TEST_F(Info, ShowsTheWholeSizeOfEveryDrive) {
    const std::string output = run({});
    EXPECT_THAT(output,
                testing::MatchesRegex("INFO tool v01.00.00\n[^\n]*\n\nDrive  Total space   Free space   % full\n\n"
                                      "(  [CDH]  ( +[0-9]{1,3}(,[0-9]{3})*){2} +[0-9]+\\.[0-9]{2} %\n){3}"));
    std::string total = output.substr(output.find("  C "));
    std::erase(total, ',');
    EXPECT_EQ(std::stoull(total.substr(3)), std::filesystem::space(folder.path()).capacity / 32768 * 32768);
}

struct Mute : ToolTest {
    Mute() : ToolTest("mute") {}
};

TEST_F(Mute, WritesTenRegistersOfEachListedCardWhateverElseIsAsked) {
    EXPECT_EQ(run({}),
              "\nMUTE tool v01.00.00\nCopyright (c) the Pod authors\n\nMUTE ERROR - Could not open config file\n");
    folder.write("home/c/config.qrc",
                 "[ctrl] IO_ADDRESS 0x100 FORMAT_CARD IO_ADDRESS bad io_address 0x308 NO_FORMAT IO_ADDRESS 0x200\n"
                 "[TRK] FORMAT_CARD IO_ADDRESS 0x260");
    std::string expected = "  /d   Debug mode\n\nIllegal option - x\n";
    for (const char* number : {"90", "91", "92", "93", "94", "95", "96", "97", "81", "82"}) {
        expected += "Write 0 to address 30d register "s + number + '\n';
    }
    EXPECT_THAT(run({"/D", "?", "x"}), EndsWith(expected));
}

struct Quellbin : ToolTest {
    Quellbin() : ToolTest("quellbin") {}
};

TEST_F(Quellbin, GivesEveryLineADosEnd) {
    folder.write("in/A.TXT", "unix\ndos\r\nlo\rne\n\n\x1Ajunk\n");
    const std::pair<Arguments, std::string> cases[] = {
        {{"in\\A.TXT"}, "A.TXT"},
        {{"in\\A.TXT", "B"}, "B"},
        {{"in\\A.TXT", ".DOC"}, "A.DOC"},
        {{"in\\A.TXT", "d:\\"}, "home/d/A.TXT"},
    };
    for (const auto& [arguments, written] : cases) {
        run(arguments);
        EXPECT_EQ(folder.read(written), "unix\r\ndos\r\nlone\r\n\r\n");
    }
}

TEST_F(Quellbin, ConvertsInPlaceUnderAnySpelling) {
    for (const std::string destination : {"A.TXT", "a.txt", "h:\\home\\..\\A.TXT"}) {
        folder.write("A.TXT", "a\n");
        EXPECT_THAT(run({"A.TXT", destination}),
                    EndsWith("\n\nSource File     : A.TXT\nDestination File: " + destination + "\n\n"));
        EXPECT_EQ(folder.read("A.TXT"), "a\r\n");
    }
}

TEST_F(Quellbin, AFailureIsReportedAndCostsNoFile) {
    const std::string text(5000, '\n');
    folder.write("A.TXT", text);
    EXPECT_THAT(run({"missing", "A.TXT"}, 1), EndsWith("ERROR : Could not open source file.\n"));
    EXPECT_THAT(run({"A.TXT", "no\\B"}, 1), EndsWith("ERROR : Could not open destination file.\n"));
    EXPECT_THAT(run({"A.TXT", "b", "c"}, 1), HasSubstr("Usage: quellbin"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{6000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const std::string output = run({"A.TXT"}, 1);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(output, EndsWith("ERROR : Could not write destination file.\n"));
    EXPECT_EQ(folder.read("A.TXT"), text);
}

}  // namespace
