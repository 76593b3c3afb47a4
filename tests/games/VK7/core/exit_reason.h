// Catches the game's exit.
#pragma once

#include <string>

#include "games/VK7/core/edition.h"
#include "pc/runtime.h"

namespace vk7 {

// Runs the action, and gives the reason with which it ended the program.
inline std::string exitReasonOf(const auto& action) {
    static std::string reason;
    hooks.shutDown = [](std::string_view text) { reason = text; };
    try {
        action();
    } catch (const pc::ProgramExit& exit) {
        return exit.status == 0 ? "orderly: " + reason : reason;
    }
    return "did not exit";
}

}  // namespace vk7
