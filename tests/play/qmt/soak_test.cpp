#include "tests/play/qmt/qmt_fixture.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

using Soak = QmtPlay;

// Once the random keys have stopped, these lead out of any screen and then end the program.
std::string wayOut() {
    std::string keys = "key alt+F5\nwait 25\nkey 1\nkey RETURN\n";
    for (int i = 0; i < 6; ++i) keys += "key shift+ESC\nwait 6\n";
    return keys + "until \"Closing libraries\" 30\nwait 10";
}

TEST_F(Soak, WandersUntilAltF5AndLeavesNoFileOpen) {
    play("until \"Soak test - \" 30\nwait 120\n" + wayOut(), {"/s42"});
    const std::string log = folder.read("home/c/QMT/log00000");
    EXPECT_THAT(log, StartsWith("// ************************ Running QMT on 07 Jun 1995 10:00:00\r\n"));
    EXPECT_THAT(log, HasSubstr("  /s42  \r\n// ************************ Seed = 42\r\n"));
    EXPECT_THAT(log, ContainsRegex("\\[F[1-7]\\][^\n]*\n// \\*+ Entering  [A-Z]"));
    EXPECT_THAT(log, HasSubstr("\n[8]"));
    EXPECT_THAT(log, HasSubstr("[SHIFT][ALT]"));
}

TEST_F(Soak, RepeatsItselfFromASeed) {
    const auto keysOf = [&](const char* seed) {
        play(kMainMenu + "wait 10", {seed});
        const std::string log = folder.read("home/c/QMT/log00000");
        return log.substr(log.find('\n', log.find("Seed")), 300);
    };
    const std::string first = keysOf("/s7");
    EXPECT_NE(keysOf("/s8"), first);
    EXPECT_EQ(keysOf("/s7"), first);
}

TEST_F(Soak, BearsHavingNoLibraries) { play("wait 60", {"/s1", "/-*"}); }

}  // namespace
