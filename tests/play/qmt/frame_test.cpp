#include "tests/play/qmt/qmt_fixture.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

struct Frame : QmtPlay {
    std::string libraryData(const std::string& faults, std::vector<std::string> arguments = {}) {
        play(faults + "\n" + kMainMenu + "key F7\nkey F1\nuntil \"LIBRARY DATA\" 1\nwait 0.2\nscreen data.txt",
             arguments);
        return folder.read("data.txt");
    }
};

TEST_F(Frame, OpensEveryLibraryAndEndsOnShiftEscape) {
    EXPECT_THAT(libraryData(""),
                ContainsRegex("MISC library +v00.01.07 +Opened(\n+ +[A-Z]+ +library +v[0-9.]+ +Opened){7}"));

    const auto outcome = play(kMainMenu + "key ESC\nkey F7\nuntil \"MENU 2\" 1\nkey ESC\nkey shift+ESC\n" +
                                  "until \"Closing libraries.....\" 10\nwait 10",
                              {"/a"});
    EXPECT_THAT(outcome.output, HasSubstr("QMT experience v02.03.08\n"));
    EXPECT_TRUE(folder.exists("home/c/temp/expexit.bat"));
}

TEST_F(Frame, PrintsItsUsageAndOpensNothing) {
    EXPECT_THAT(play("wait 5", {"/a", "?"}).output, HasSubstr("Usage: QMT [/-] [/+]\n"));
    EXPECT_FALSE(folder.exists("home/c/temp/expexit.bat"));
}

TEST_F(Frame, OpensOnlyTheLibrariesAskedFor) {
    const std::string data = libraryData("", {"/-*", "/+met", "/S"});
    EXPECT_THAT(data, ContainsRegex("PIX  library +---- not trying to open ----\n+ +TRK  library +v[0-9.]+ +Opened"));
    EXPECT_THAT(data, Not(HasSubstr("Soak test")));
}

TEST_F(Frame, SaysWhyALibraryDidNotOpen) {
    const std::pair<const char*, const char*> cases[] = {
        {"mask-revision 1 8", "PIX .*FATAL \\*\\* Incompatible Processor Mask"},
        {"tracker-absent 1", "TRK .*Cannot open tracker"},
        {"format-identity 1", "CTRL .*Format C not found"},
        {"format-stopped 2", "CTRL .*Format D not found"},
        {"mscdex-absent", "CD .*MSCDEX is NOT Avalible !"},
        {"sound-absent 2", "SND .*All specified cards NOT successfully opened"},
    };
    for (const auto& [fault, row] : cases) EXPECT_THAT(libraryData(std::string("fault ") + fault), ContainsRegex(row));
}

TEST_F(Frame, ReportsAGraphicsSectionThatCannotBeRead) {
    configure("BROADCASTFIFO 0x230", "BROADCASTFIFO");
    EXPECT_THAT(libraryData(""), ContainsRegex("PIX  library +v[0-9.]+ +Illegal number of tokens"));
}

TEST_F(Frame, OffersMoreInAdvancedMode) {
    play(kMainMenu + R"(
        key F7
        key F5
        wait 0.5
        screen basic.txt
        key ESC
        key LEFT
        key F7
        key F5
        until "0 errors detected" 1)");
    EXPECT_THAT(folder.read("basic.txt"), HasSubstr("MENU 2"));
}

TEST_F(Frame, MirrorsTheScreenInBothHeadsets) {
    play(kMainMenu + "key SPACE\nwait 0.5\nshot vga vga.png\nshot 1 1.png\nshot 2 2.png");
    const auto screen = test::readScreenshot(folder.path("vga.png"));
    for (const char* name : {"1.png", "2.png"}) {
        const auto headset = test::readScreenshot(folder.path(name));
        const int left = (headset.width - 640) / 2, top = (headset.height - 480) / 2;
        int differing = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) differing += !screen.at(x, y) != !headset.at(left + x, top + y);
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

TEST_F(Frame, ShowsTheKeyRateOnAltF4) {
    play(kMainMenu + "key alt+F4\nwait 3\nscreen on.txt\nkey alt+F4\nwait 3\nscreen off.txt");
    EXPECT_THAT(folder.read("on.txt"), ContainsRegex(" [0-9]{3,}\\.[0-9]\n"));
    EXPECT_THAT(folder.read("off.txt"), Not(ContainsRegex("[0-9]\\.[0-9]\n")));
}

TEST_F(Frame, ScrollsTheConfigurationFileToItsEdges) {
    configure("[MISC]", ";\tone\ttwo" + std::string(58, '.') + "end\r\n[MISC]");
    std::string right;
    for (int i = 0; i < 12; ++i) right += "key RIGHT\n";
    play(kAdvancedMenu + "key F7\nkey F4\nwait 1\nscreen first.txt\n" + right + R"(
        wait 1
        screen right.txt
        key PGDN
        key PGDN
        key PGDN
        key PGDN
        key PGDN
        wait 1
        screen last.txt)");
    EXPECT_THAT(folder.read("first.txt"), HasSubstr("  ;       one     two..."));
    EXPECT_THAT(folder.read("right.txt"), HasSubstr("...end"));
    EXPECT_THAT(folder.read("right.txt"), Not(HasSubstr("Column :  13")));
    EXPECT_THAT(folder.read("last.txt"), Not(HasSubstr("...end")));
}

}  // namespace
