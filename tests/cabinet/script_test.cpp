#include <gmock/gmock.h>

#include "tests/support/media.h"
#include "tests/support/run.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct Script : testing::Test {
    test::Outcome play(const std::string& script) { return test::run(folder, {"probe", {}, script}); }

    test::ScratchFolder folder;
};

TEST_F(Script, SeesBothKindsOfScreen) {
    folder.write("home/c/config.qrc", "[PROBE]\r\nnumber 0x2A\r\n");
    const auto outcome = play(R"(
        # A comment.
        until "ready in c:\temp" 1
        key t
        until "Text screen 42" 1
        screen text.txt
        shot vga text.png
        key g
        until "Graphics screen 42" 1
        until "s" 1
        screen graphics.txt
        shot vga graphics.png
        key ESC
        until "Probe done" 1)");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    EXPECT_THAT(folder.read("text.txt"), HasSubstr("║            Text screen 42            ║\n"));
    const auto text = test::readScreenshot(folder.path("text.png"));
    EXPECT_EQ(std::pair(text.width, text.height), std::pair(640, 400));
    EXPECT_EQ(text.at(21 * 8, 11 * 8), 0x0000AAu);

    EXPECT_THAT(folder.read("graphics.txt"), HasSubstr(std::string(20, ' ') + "Graphics screen 42  s\n"));
    const auto graphics = test::readScreenshot(folder.path("graphics.png"));
    EXPECT_EQ(graphics.at(539, 199), 0xAA0000u);
    EXPECT_EQ(graphics.at(540, 199), 0u);
    EXPECT_EQ(graphics.at(0, 479), 0x55FF55u);
}

TEST_F(Script, WorksBothSeats) {
    const auto outcome = play(R"(
        coin 2
        press 1 start
        press 2 link
        press 1 fire
        tap 2 fire
        press 2 walk
        head 2 -100 200 1500 90 10 0
        hand 1 300 -50 900 -45 -20 0
        key s
        until "seat 2" 20)");
    EXPECT_THAT(outcome.output,
                HasSubstr("seat 1: coin 0 console 1 stick 1 head 0 120 1400 0 0 hand 300 -50 900 -45 -20\n"
                          "seat 2: coin 1 console 2 stick 2 head -100 200 1500 90 10 hand 60 270 1000 0 0\n"));
}

TEST_F(Script, KeepsSimulatedTimeAndGivesTheProgramTenMoreSeconds) {
    const auto outcome = play("record 1 seat.wav\nwait 60.5\nkey alt+F5\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr("key 260 alt at 60\n"));
    EXPECT_NEAR(test::Recording(folder.path("seat.wav")).seconds(), 70.5, 0.02);
}

TEST_F(Script, PassesOnTheProgramsStatusAndStillLooksAtTheScreen) {
    EXPECT_EQ(play("key f\nwait 100\nscreen last.txt\n").status, 3);
    EXPECT_THAT(folder.read("last.txt"), HasSubstr("The probe has failed"));
}

TEST_F(Script, FailsWhenTheTextDoesNotCome) {
    const auto twice = play("until \"Probe ready\" 1\nuntil \"Probe ready\" 2\n");
    EXPECT_NE(twice.status, 0);
    EXPECT_THAT(twice.errors, HasSubstr("test.script:2: \"Probe ready\" did not appear within 2 s"));
    EXPECT_THAT(twice.errors, HasSubstr("    Probe ready in"));

    const auto ended = play("key ESC\nuntil \"never\" 5\n");
    EXPECT_NE(ended.status, 0);
    EXPECT_THAT(ended.errors, HasSubstr("test.script:2: \"never\" did not appear before the program ended"));
}

TEST_F(Script, IsCheckedWholeBeforeTheProgramStarts) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1", "unknown command 'jump'"},    {"wait -1", "SECONDS must be a number"},
        {"wait 1s", "SECONDS must be a number"}, {"coin 3", "SEAT must be a whole number from 1 to 2"},
        {"coin 1 # why", "unexpected '#'"},      {"press 1 duck", "unknown BUTTON 'duck'"},
        {"key shift+F13", "unknown key"},        {"until \"open 3", "TEXT has no closing quotation mark"},
        {"head 1 0 0 0 0 0", "ROLL is missing"}, {"fault gremlins", "unknown fault 'gremlins'"},
    };
    for (const auto& [line, reason] : cases) {
        const auto outcome = play(std::string("wait 1\n\n") + line);
        EXPECT_NE(outcome.status, 0) << line;
        EXPECT_THAT(outcome.errors, HasSubstr(std::string("test.script:3: ") + reason));
        EXPECT_THAT(outcome.output, Not(HasSubstr("Probe")));
    }
}

TEST_F(Script, ReportsAFileThatItCannotWrite) {
    for (const std::string command : {"shot 1", "screen", "record 2"}) {
        const auto outcome = play(command + " missing/file");
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.errors, HasSubstr("test.script:1: cannot write missing/file"));
    }
}

TEST_F(Script, IsNamedWhenThereIsNoDisplay) {
    const auto outcome = play("");
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("--script"));
}

}  // namespace
