#include "tests/play/qmt/qmt_fixture.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

const std::string kFinished = "until \"Press any key to continue\" 300\nscreen test.txt\n";
const std::string kResults = R"(
    until "MENU 2" 30
    key F3
    until "Video card memory" 1
    wait 0.2
    screen results.txt
)";

struct Memory : QmtPlay {
    void testOnce(const std::string& faults) {
        play(kAdvancedMenu + faults + "\nkey F7\nkey F6\n" + kFinished + "key x\n" + kResults);
    }
};

TEST_F(Memory, PassesOnAHealthyPod) {
    testOnce("");
    EXPECT_THAT(folder.read("test.txt"),
                ContainsRegex("(Testing [A-Za-z]+ card memory +Memory tests were successful\\s+){2}"));
    EXPECT_THAT(folder.read("results.txt"), ContainsRegex("([A-Za-z]+ card memory +Memory test successful\\s+){2}"));
}

TEST_F(Memory, NamesEachFaultAndItsCard) {
    struct Case {
        const char *fault, *onTestScreen, *inResults;
    };
    const Case cases[] = {
        {"dram-bit 2 4660", "Error located at hex 1234\\s+Errors detected on Graphics card.s., numbers 2\n",
         "Graphics card memory +Memory test revealed a problem on card 2\\s+Video card memory +Memory test successful"},
        {"fifo-threshold 1 1000", "Error in FIFO write stage",
         "Graphics card memory +Memory test revealed a problem on card 1"},
        {"fifo-word 2", "Error in FIFO read stage", "Graphics card memory +Memory test revealed a problem on card 2"},
        {"dpram-bit", "Errors detected on Video card.s. 1",
         "Video card memory +Memory test revealed a problem on card 1"},
        {"palette-bit", "Errors detected on Video card.s. 1",
         "Video card memory +Memory test revealed a problem on card 1"},
    };
    for (const Case& c : cases) {
        testOnce(std::string("fault ") + c.fault);
        EXPECT_THAT(folder.read("test.txt"), ContainsRegex(c.onTestScreen));
        EXPECT_THAT(folder.read("results.txt"), ContainsRegex(c.inResults));
    }
}

TEST_F(Memory, CyclesUntilEscapeAndThenOpensTheLibrariesAgain) {
    play(kAdvancedMenu + R"(
        key F7
        key F7
        until "Testing DRAM" 5
        key x
        until "Memory test was aborted" 5
        until "Testing DRAM" 5
        key ESC)" +
         kResults + R"(
        key ESC
        key F1
        wait 2
        screen libraries.txt)");
    EXPECT_THAT(folder.read("results.txt"), ContainsRegex("([A-Za-z]+ card memory +Memory test was aborted\\s+){2}"));
    EXPECT_THAT(folder.read("libraries.txt"), ContainsRegex("(\\s+[A-Z]+ +library +v[0-9.]+ +Opened){8}"));
}

TEST_F(Memory, ComesFirstOnATavrel) {
    configure("BRAKKA", "TAVREL");
    play(kFinished + "key shift+ESC\nwait 30\nscreen end.txt");
    EXPECT_THAT(folder.read("end.txt"), Not(HasSubstr("MAIN MENU")));
    play(kFinished + "key ESC\nuntil \"Tavrel\" 30\n" + kMainMenu);
}

}  // namespace
