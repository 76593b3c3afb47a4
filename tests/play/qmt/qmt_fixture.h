// Plays the test program by script, on a new pod.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/media.h"
#include "tests/support/run.h"

struct QmtPlay : testing::Test {
    static inline const std::string kMainMenu = "until \"MAIN MENU\" 60\n";
    static inline const std::string kAdvancedMenu = kMainMenu + "key LEFT\nuntil \"Advanced mode\" 1\n";

    // Switches the pod off at the script's end, and expects every `until` to have been met.
    test::Outcome play(const std::string& script, std::vector<std::string> arguments = {}) {
        const test::Outcome outcome = test::run(folder, {"qmt", std::move(arguments), script + "\noff\n"});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return outcome;
    }

    // Changes a piece of the pod's configuration file for later runs.
    void configure(const std::string& from, const std::string& to) {
        play("", {"/?"});  // the first run installs the disk
        std::string text = folder.read("home/c/config.qrc");
        ASSERT_NE(text.find(from), text.npos) << from;
        folder.write("home/c/config.qrc", text.replace(text.find(from), from.size(), to));
    }

    test::ScratchFolder folder;
};
