// The operator's settings menu in the headsets, and config.bin behind it.
#include <tuple>

#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Settings = Plh;

// A linked role waits at start-up for the other PC, which these tests don't switch on.
const Script kLeaveSync = until("NET Sync...", 30) + wait(1) + key("ESC") + until("USER ABORTED LINK SYNC", 3);

Script walk(int times) {
    Script script;
    for (int time = 0; time < times; ++time) script += tap(1, "walk");
    return script;
}
Script fire() { return tap(2, "fire"); }

std::string stored(std::initializer_list<std::int32_t> values) {
    pc::ByteWriter out;
    for (const std::int32_t value : values) out.u32(static_cast<std::uint32_t>(value));
    return std::string(pc::charactersOf(out.bytes()));
}

TEST_F(Settings, TheMenuShowsOnBothUnits) {
    run(kAwaitMenu + shot(1, "unit1") + shot(2, "unit2") + key("ESC") + kLeave, {"/d"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, testing::HasSubstr("***** Aborted by operator *****"));
    const pc::Image first = test::readScreenshot(folder.path("unit1.png"));
    const pc::Image second = test::readScreenshot(folder.path("unit2.png"));
    EXPECT_EQ(test::shareDiffering(first, second), 0);
    // The white cursor box round DEFAULT, the red box round 1:15, and the blue help text at the foot.
    EXPECT_EQ(first.at(175 - 32 - 4 * 7 - 2 + 10, 25 + 15 - 6), pc::rgb(255, 255, 255));
    const std::uint32_t red = first.at(175 - 4 * 4 - 2 + 6, 25 + 35 + 15 + 5);
    EXPECT_EQ(pc::redOf(red), 255);
    EXPECT_LT(pc::greenOf(red), 128);
    EXPECT_EQ(pc::greenOf(red), pc::blueOf(red));
}

TEST_F(Settings, TheChoicesAreSavedInConfigBin) {
    const std::pair<Script, const char*> visits[] = {
        {walk(1) + fire(), "1 2 1 0 0"},
        {walk(2) + fire() + walk(5) + fire() + walk(3) + fire() + walk(3) + fire() + walk(2) + fire() + kLeaveSync,
         "1 0 0 1 1"},
        {walk(6) + fire() + walk(2) + fire() + walk(3) + fire() + walk(4) + fire() + kLeaveSync, "1 4 1 2 1"},
        {walk(2) + fire() + walk(12) + fire() + walk(1) + fire(), "0 2 1 0 0"},  // DEFAULT puts all back
        {"key SPACE\n" + wait(0.5) + "key SPACE\n" + wait(0.5) + "key RETURN\n" + wait(0.5) + walk(13) +
             "key RETURN\n" + wait(0.5),
         "0 0 1 0 0"},
    };
    for (const auto& [choices, saved] : visits) {
        run(kAwaitMenu + choices + until("Runtime Statistics", 30) + key("ESC") + kLeave, {"/d"});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(settings(), saved);
    }
}

// A pass of the menu takes more than 0.2 s, and a press of a seventh of that still counts, once, wherever it falls
// against the passes. Only while the boards wait for the headsets' next field are the buttons not read, so a press
// shorter than a field may go unseen there; how long start-up takes moves the presses against the passes.
TEST_F(Settings, AShortPressCountsOnce) {
    const auto quick = [](const char* button, int times) {
        Script script;
        for (int time = 0; time < times; ++time)
            script += std::string("press 1 ") + button + '\n' + wait(0.03) + "release 1 " + button + '\n' + wait(0.3);
        return script;
    };
    run(kAwaitMenu + quick("walk", 3) + quick("fire", 1) + quick("walk", 12) + quick("fire", 1) +
            until("Runtime Statistics", 30) + key("ESC") + kLeave,
        {"/d"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(settings(), "1 1 1 0 0");
}

TEST_F(Settings, LeftAloneTheMenuTakesTheStoredSettings) {
    run(kLeave, {"/?"});  // makes the home
    folder.write(kConfigFile, stored({1, 3, 0, 0, 0}));
    run("fault no-scene\n" + until("IN OPERATOR SCREEN", 30) + wait(195) + screen("still") +
            until("Runtime Statistics", 60) + key("ESC") + kLeave,
        {"/vd", "/d"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(text("still"), testing::HasSubstr("IN OPERATOR SCREEN"));  // the menu was still up
    EXPECT_EQ(settings(), "1 3 0 0 0");
}

TEST_F(Settings, ADamagedFileFallsBackFieldByField) {
    run(kLeave, {"/?"});  // makes the home
    const std::tuple<std::string, const char*, Script> files[] = {
        {stored({0, 9, 1, 3, 1}), "0 2 1 0 1", ""},
        {stored({1, 4, -1, 2, 7}), "1 4 1 2 0", kLeaveSync},
        {stored({0, 4, 0, 2}), "1 2 1 0 0", ""},  // too short to be taken at all
        {"", "1 2 1 0 0", ""},
    };
    for (const auto& [file, saved, sync] : files) {
        folder.write(kConfigFile, file);
        run(sync + until("Runtime Statistics", 30) + key("ESC") + kLeave, {"/acc", "/d"});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(settings(), saved);
    }
}

TEST_F(Settings, ALinkedRoleWaitsForItsPartner) {
    run(kAwaitMenu + walk(10) + fire() + walk(5) + fire() + until("Initialising Link", 10) +
            until("Waiting for Slave to reply...", 5) + until("Hello..", 3) + key("ESC") +
            until("**** USER ABORTED LINK SYNC ****", 2) + until("Runtime Statistics", 30) + key("ESC") + kLeave,
        {"/vd", "/d"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(settings(), "1 2 1 1 0");
}

}  // namespace
}  // namespace play
