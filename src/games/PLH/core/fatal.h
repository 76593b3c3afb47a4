// The one way out of the program. It shows the reason, waits up to half a minute for the operator's key, and closes
// the libraries; the key "c" goes on instead. The program's status is 0 after an orderly end and 1 after a fault.
#pragma once

#include <string_view>

#include "pc/format.h"

namespace plh {

enum class Ending { Orderly, Fault };
enum class Prompt { MayGoOn, MustEnd };  // MustEnd where going on would run without what has failed

// Set by the program: closes what start-up opened, in its order, and shows the exit banner.
inline void (*ShutDownHook)() = nullptr;

void EndProgram(Ending ending, std::string_view reason, Prompt prompt = Prompt::MayGoOn);

template <class... Args>
void FatalExit(pc::Format<Args...> format, const Args&... arguments) {
    EndProgram(Ending::Fault, pc::format(format, arguments...));
}

template <class... Args>
[[noreturn]] void FatalExitNow(pc::Format<Args...> format, const Args&... arguments) {
    EndProgram(Ending::Fault, pc::format(format, arguments...), Prompt::MustEnd);
    __builtin_unreachable();
}

inline void OrderlyExit(std::string_view reason) { EndProgram(Ending::Orderly, reason); }

}  // namespace plh
