// Plays PELICAN HEIST by script, and reads what it leaves behind.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pc/bytes.h"
#include "tests/support/run.h"
#include "tests/support/scratch_folder.h"

namespace play {

using Script = std::string;

// The high-score table as the pod's home keeps it.
inline constexpr const char* kHiscores = "home/c/PLH/runfiles/hiscores.bin";

inline Script wait(double seconds) { return "wait " + std::to_string(seconds) + '\n'; }
inline Script until(const std::string& text, double seconds) {
    return "until \"" + text + "\" " + std::to_string(seconds) + '\n';
}
inline Script key(const std::string& name) { return "key " + name + '\n' + wait(0.5); }
inline Script tap(int seat, const std::string& button) {
    const std::string both = std::to_string(seat) + ' ' + button + '\n';
    return "press " + both + wait(0.2) + "release " + both + wait(0.4);
}
inline Script screen(const std::string& name) { return "screen " + name + ".txt\n"; }
inline Script shot(int seat, const std::string& name) { return "shot " + std::to_string(seat) + ' ' + name + ".png\n"; }

// The audio files of the game's built disc, by logical track.
inline std::vector<std::string> discTrackFiles() {
    std::ifstream tracks(test::builtPath("discs/plh/tracks.txt"));
    std::vector<std::string> files;
    for (std::string kind, file; tracks >> kind >> file;)
        if (kind == "audio") files.push_back(file);
    return files;
}

// The PC has started and shows attract; then a coin and the start button of unit 1.
inline const Script kAttractShown = until("H2-set title screen...", 60) + wait(1);
inline const Script kSoloStart = kAttractShown + "coin 1\n" + until("Solo:2", 2) + tap(1, "start");

// From attract, a coin and the start button of unit 1, into the start room, and on to the level by the operator's
// next-level key of game 0. The enemies and the computer's seats stand still (AI off), so that a walk meets nobody
// on its way.
inline Script soloGameAtLevel(int level) {
    Script script = kSoloStart + until("Models used in level", 20) + wait(1);
    script += "key F12\n" + key("TAB") + until("KEYGAME = 0", 2) + key("/") + "key F12\n";
    for (int next = 1; next <= level; ++next)
        script += key("n") + until("Initialising Level (Game 0, Level " + std::to_string(next) + ")", 10) +
                  until("Models used in level", 20) + wait(1);
    return script;
}

// Both trackers of seat 1 along one heading and elevation, in degrees from where the seat started.
inline Script aim(double degrees, double elevation = 0) {
    const std::string pose = " 0 0 0 " + std::to_string(degrees) + ' ' + std::to_string(elevation) + " 0\n";
    return "head 1" + pose + "hand 1" + pose;
}
// Seat 1's walk button held; legs follow each other at once, so that the body keeps its speed from one to the next.
inline Script walkFor(double seconds) { return "press 1 walk\n" + wait(seconds) + "release 1 walk\n"; }

// Up to the settings menu in both headsets, after a run with "/d".
inline const Script kAwaitMenu = until("IN OPERATOR SCREEN", 30) + wait(1);
// Past the prompt of the program's end.
inline const Script kLeave = until("Press a key to exit program", 20) + key("SPACE");

struct Plh : testing::Test {
    static constexpr const char* kConfigFile = "home/c/PLH/config.bin";

    test::Outcome run(const Script& script, std::vector<std::string> arguments) {
        outcome = test::run(folder, {"plh", std::move(arguments), script + "off\n"});
        return outcome;
    }

    // The five values of config.bin, as a line.
    std::string settings() const {
        const std::string bytes = folder.read(kConfigFile);
        std::string line;
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            const std::string field = bytes.substr(at, 4);
            pc::ByteReader in(pc::bytesOf(field));
            line += (line.empty() ? "" : " ") + std::to_string(in.i32());
        }
        return line;
    }

    std::string text(const std::string& name) const { return folder.read(name + ".txt"); }

    test::ScratchFolder folder;
    test::Outcome outcome;
};

}  // namespace play
