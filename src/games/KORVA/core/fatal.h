// The program's one way out, for a fatal fault and for the operator's exit alike.
#pragma once

#include <string_view>

#include "pc/format.h"

namespace korva {

inline constexpr std::string_view kUserBreak = "User break";

// Shows the reason, closes what opened and ends the process: with status 0 after a user break, else 1.
[[noreturn]] void GAME_exit(std::string_view reason);

template <class... Args>
[[noreturn]] void GAME_exit_error(pc::Format<Args...> format, const Args&... arguments) {
    GAME_exit(pc::format(format, arguments...));
}

// The program's closing. GAME_exit runs it with `save` set; a fatal fault of that save enters GAME_exit again,
// which runs it once more without the save, and any later fault ends the process where it stands.
inline void (*shutDown)(std::string_view reason, bool save) = nullptr;
inline int exit_entries = 0;  // how often GAME_exit has been entered

}  // namespace korva
