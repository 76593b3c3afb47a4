// The whole program, from its run line to its exit.
#include <gmock/gmock.h>

#include "tests/support/run.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const std::string kToTheMenu = "until \"look.dat\" 20\nwait 1\n";
const std::string kToAttract = kToTheMenu + "tap 1 fire\nuntil \"Free Pix memory\" 5\n";

test::Outcome play(const std::string& script, std::vector<std::string> arguments = {}) {
    const test::ScratchFolder folder;
    return test::run(folder, {.program = "vk7", .arguments = std::move(arguments), .script = script});
}

TEST(StartUp, TheExitKeyEndsTheMenuBeforeTheNetworkIsOpen) {
    const auto outcome = play(kToTheMenu + "key ESC\n", {"/F12", "/c"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("Flic delay = 12 minutes \n"), Not(HasSubstr("CD Library"))));
    EXPECT_THAT(outcome.output, testing::EndsWith("\t***** User break *****\n\nCleaning up :\n"
                                                  "\tClosing TRK library\n\tClosing CTRL library\n"
                                                  "\tClosing EXP library\n\tClosing PIX library\n"
                                                  "\nProgram terminated successfully\nGames played = 0 \n"));
}

TEST(StartUp, TheSoundTestHoldsTheGameAndItsExitUntilFiveIsPressed) {
    const auto outcome = play(kToAttract + R"(
        type "ZAAP"
        until "Sound number 2" 1
        key ESC
        wait 1
        key g
        until "Games played = 0   " 1
        key 5
        until "User break" 1)",
                              {"/S"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, Not(HasSubstr("F = ")));
}

// The status line's C is the passes a second, by which every movement is scaled.
TEST(StartUp, AMinuteInTheBoardsMonitorCountsAsNoTime) {
    for (const std::string key : {"m", "M"}) {
        const auto outcome = play(kToAttract + "wait 1\ntype \"" + key + R"("
            wait 60
            type "quit"
            key RETURN
            wait 1
            key ESC
            until "User break" 1)");
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.output, AllOf(HasSubstr("C = "), Not(HasSubstr("C = 0.")))) << key;
    }
}

TEST(StartUp, TheOperatorsKeysAnswer) {
    const auto outcome = play(kToAttract + "type \"00#SSS68L]-V1\"\nwait 1\nkey q\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const char* text : {"PAUSED\n", "UNPAUSED\n", "SoakTest on", "Player 0 is now under control",
                             "Hand height 1.000000", "Hand pos 4.100000", "Ambient = 0.710000", "fov = 61",
                             "flicSpeed = 50.0", "STEPVOL  \t\t= ", "COMEVOL \t  \t= ", "CCP zone  = 0"}) {
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

}  // namespace
