// Plays KORVA by script on a new pod, and reads the operator's screen as the script left it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/run.h"

namespace korva_play {

// Until the main loop's first pass: the audio routes are the last thing that start-up sets.
inline const std::string kStartUp = "until \"Audio Reset\" 30\n";

// A rider offered the tutorial declines it by rolling the hand to the right, and play begins.
inline const std::string kDeclineTheTutorial =
    "until \"Game Mode : TUTORIAL?\" 40\nhand 1 60 270 1000 0 0 60\nwait 0.5\nhand 1 60 270 1000 0 0 0\n"
    "until \"Game Mode : PLAY_GAME\" 5\n";

// Both riders of one world decline it together.
inline const std::string kBothDeclineTheTutorial =
    "until \"Game Mode : TUTORIAL?\" 40\nhand 1 60 270 1000 0 0 60\nhand 2 60 270 1000 0 0 60\nwait 0.5\n"
    "hand 1 60 270 1000 0 0 0\nhand 2 60 270 1000 0 0 0\nuntil \"Game Mode : PLAY_GAME\" 5\n";

inline std::string screen(const std::string& name) { return "screen \"" + name + ".txt\"\n"; }

struct Korva : testing::Test {
    // Switches the pod off at the script's end; the status is the program's if it ended first.
    test::Outcome play(const std::string& script, std::vector<std::string> arguments = {}) {
        return test::run(folder, {"korva", std::move(arguments), script + "off\n"});
    }

    // What the operator's screen showed at the script's `screen NAME`.
    std::string seen(const std::string& name) const { return folder.read(name + ".txt"); }

    // Changes a piece of the pod's configuration file for later runs.
    void configure(const std::string& from, const std::string& to) {
        play("");  // the first run installs the disk
        std::string text = folder.read("home/c/config.qrc");
        ASSERT_NE(text.find(from), text.npos) << from;
        folder.write("home/c/config.qrc", text.replace(text.find(from), from.size(), to));
    }

    test::ScratchFolder folder;
};

}  // namespace korva_play
