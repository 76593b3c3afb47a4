// How an action ended the program. The key that the fatal exit waits for is struck first, so a test never waits.
#pragma once

#include <optional>
#include <string>

#include "pc/runtime.h"

namespace plh {

struct FatalEnd {
    int status;
    std::string shown;  // all that the PC showed during the action

    // The reason between the stars of the exit's banner.
    std::string reason() const {
        const auto from = shown.find("***** ") + 6;
        return shown.substr(from, shown.find(" *****", from) - from);
    }
};

// The end that the action brought about on the PC (a test::Pc or a rig that holds one), or none if it went on.
std::optional<FatalEnd> fatalEndOf(auto& pc, const auto& action) {
    pc.takeOutput();
    pc.type("x");
    try {
        action();
    } catch (const pc::ProgramExit& exit) {
        return FatalEnd{exit.status, pc.takeOutput()};
    }
    return std::nullopt;
}

}  // namespace plh
