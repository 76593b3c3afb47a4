// From the run line to the main loop, and out again.
#include <regex>

#include "plh_fixture.h"

namespace play {
namespace {

using testing::HasSubstr;

using StartUp = Plh;

TEST_F(StartUp, TheHelpPageEndsTheProgramInOrderAfterAKey) {
    for (const char* help : {"/?", "/H"}) {
        run(kLeave + until("PELICAN HEIST   Version 01.25.02", 5), {"/vd", help});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.output,
                    HasSubstr("Pelican Heist implemented arguments :\n\n\n        /? /h       This Screen"));
        EXPECT_THAT(outcome.output, HasSubstr("/fixcd      1st CD Audio track set by sound.dbs entry"));
        EXPECT_THAT(outcome.output, HasSubstr("\t***** Only wanted help. *****\nPress a key to exit program....."));
    }
}

TEST_F(StartUp, CAtThePromptGoesOn) {
    run(until("Press a key to exit program", 10) + key("c") + until("Runtime Statistics", 30) + key("ESC") + kLeave +
            until("PELICAN HEIST   Version", 5),
        {"/?"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, HasSubstr("***** Exit *****"));
}

TEST_F(StartUp, EachSwitchIsShownAndTheRestAreNamed) {
    const Script script =
        until("/vd         Diagnostics Mode", 10) + until("/acc        Using current configuration", 1) +
        until("/brix       Using Bricks in start rooms", 1) + until("/fixcd      CD audio start set by sound.dbs", 1) +
        until("Non-game specific argument  ", 1) +  // "/vcc", which the frame has taken
        until("Non-game specific argument /other", 1) + until("Calling Operator screen", 20) + screen("status") +
        until("Runtime Statistics", 30) + key("ESC") + kLeave;
    run(script, {"/vd", "/acc", "/brix", "/fixcd", "/vcc", "/other", "/D"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const std::string status = text("status");
    for (const char* line : {"/vd   Diagnostics mode", "/acc  Using current configuration",
                             "/brix Using bricks in start room", "/fixcd CD audio start set by sound.dbs"})
        EXPECT_THAT(status, HasSubstr(line));
    EXPECT_THAT(status, HasSubstr("Pelican Heist Experience (v01.25.02)"));
}

TEST_F(StartUp, ACameraMachineUsesOneUnitAndShowsNoSettings) {
    const std::pair<const char*, const char*> cameras[] = {
        {"/vc", "/vc         Selected Camera Machine"},
        {"/cam", "/cam        Selected Pseudo Camera Machine"},
    };
    for (const auto& [option, shown] : cameras) {
        run(until(shown, 10) + until("HW_Active = 1", 20) + until("Runtime Statistics", 30) + key("ESC") + kLeave,
            {"/vd", option, "/d"});
        EXPECT_EQ(outcome.status, 0) << option << outcome.errors;
    }
}

TEST_F(StartUp, AGraphicsChannelThatFailsEndsTheProgramWithAFault) {
    run("fault mask-revision 1 0\n" + kLeave, {});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("***** GRAPH: Unable to initialise channel 1 *****"));
}

TEST_F(StartUp, TheStatisticsShowTheFrameRateAndEscEndsInOrder) {
    run(until("Runtime Statistics", 30) + wait(3) + screen("statistics") + key("ESC") + kLeave, {});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const std::string statistics = text("statistics");
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(statistics, frames, std::regex("Frame: +([0-9]+)"))) << statistics;
    EXPECT_GE(std::stoi(frames[1]), 20);
    EXPECT_THAT(statistics, HasSubstr("Game Mode: ATTRACT"));
    EXPECT_THAT(outcome.output, HasSubstr("***** Exit *****"));
}

// A status word stuck busy: every wait gives up after its bound, and the menu and the frames go on.
TEST_F(StartUp, ABoardThatStaysBusyHoldsNothingUp) {
    constexpr const char* kStuckStatus = "fault dram-bit 1 8536\n";  // the channel status of channel 1's first card
    // Each pass of the menu now waits its longest, so the buttons are held for a few of them.
    const auto hold = [](const char* button) {
        return std::string("press 1 ") + button + '\n' + wait(2) + "release 1 " + button + '\n' + wait(2);
    };
    run(kAwaitMenu + kStuckStatus + wait(1) + screen("menu") + hold("walk") + hold("fire") +
            until("Runtime Statistics", 60) + wait(3) + screen("statistics") + key("ESC") + kLeave,
        {"/d"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(settings(), "1 2 1 0 0");
    EXPECT_THAT(text("menu"), HasSubstr("ChannelStatus timeout (settings screen)"));
    EXPECT_THAT(text("statistics"), HasSubstr("ChannelStatus timeout (before RenderSync)"));
    EXPECT_THAT(text("statistics"), HasSubstr("Spare: 50000"));
}

}  // namespace
}  // namespace play

namespace play {
namespace {

// A damaged figure database ends the program at start-up with its reason, whichever file holds the damage.
TEST_F(StartUp, ADamagedFigureDatabaseEndsTheProgramWithItsReason) {
    folder.write("home/c/PLH/runfiles/extra.dbs", "ANIM 20 1 1 8 FRAME 0 PART 0 0 0 0\n");
    const struct {
        std::string text, reason;
    } cases[] = {
        {"FILE runfiles\\bodies.dbs\nSKELETON 1\n", "unrecognised keyword SKELETON"},
        {"FILE runfiles\\bodies.dbs FILE runfiles\\extra.dbs\n", "error in database file"},
        {"FILE runfiles\\animdata.dbs\n", "error in database file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.write("home/c/PLH/runfiles/animdata.dbs", c.text);
        run(kLeave, {"/vd"});
        EXPECT_EQ(outcome.status, 1) << outcome.errors;
        EXPECT_THAT(outcome.output, HasSubstr("***** " + c.reason + " *****"));
    }
}

}  // namespace
}  // namespace play
