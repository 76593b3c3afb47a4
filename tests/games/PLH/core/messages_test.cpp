#include <gtest/gtest.h>

#include "fresh_records.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

using Messages = FreshRecords;

TEST_F(Messages, ALineThatComesAgainStaysOnItsRowAndCounts) {
    test::Pc pc;
    LogMessage("Possible NET overload\n");
    for (int time = 0; time < 3; ++time) LogMessage("Fire Error..\n");
    LogMessage("Possible NET overload\n");
    EXPECT_EQ(textRow(40), "Possible NET overload");
    EXPECT_EQ(textRow(41), "Fire Error..  (Repeated 2)");
    EXPECT_EQ(textRow(42), "Possible NET overload");
    EXPECT_EQ(textRow(43), "");
}

TEST_F(Messages, TheWindowWrapsAndBlanksTheRowBelowTheNewest) {
    test::Pc pc;
    for (int line = 0; line < 11; ++line) LogMessage("line %d", line);
    EXPECT_EQ(textRow(40), "line 9");
    EXPECT_EQ(textRow(41), "line 10");
    EXPECT_EQ(textRow(42), "");
    EXPECT_EQ(textRow(43), "line 3");
    EXPECT_EQ(textRow(48), "line 8");
}

TEST_F(Messages, DiagnosticLinesNeedDiagnosticsAndTheirMessagesOn) {
    test::Pc pc;
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, false, "Game 1 closed OK"},
        {true, true, ""},
        {false, false, ""},
    };
    for (const auto& [diagnostics, off, shown] : cases) {
        freshRecords();
        TXT_ClearScreen();
        DiagnosticsMode = diagnostics;
        MessagesOff = off;
        DebugPrint("Game %i closed OK \n", 1);
        EXPECT_EQ(textRow(40), shown);
    }
}

TEST_F(Messages, StartUpHasAListOfItsOwn) {
    test::Pc pc;
    Running = false;
    DebugPrint("PIX Opened OK\n");
    Running = true;
    DebugPrint("PIX Opened OK\n");
    EXPECT_EQ(textRow(40), "PIX Opened OK");
    // One list would have shown the second as a repeat of the first.
}

}  // namespace
}  // namespace plh
