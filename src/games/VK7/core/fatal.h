// The ways out of the program. Each runs hooks.shutDown first.
#pragma once

#include <string_view>

#include "pc/format.h"

namespace vk7 {

inline constexpr int kExitOrderly = 0;
inline constexpr int kExitFault = 1;
inline constexpr std::string_view kUserBreak = "User break";

[[noreturn]] void VK7_exit(std::string_view reason, int status);

// An empty reason is an orderly end.
template <class... Args>
[[noreturn]] void VK7_fatal_exit(pc::Format<Args...> format, const Args&... arguments) {
    const auto reason = pc::format(format, arguments...);
    VK7_exit(reason, reason.empty() ? kExitOrderly : kExitFault);
}

// The experience frame has asked for the end.
[[noreturn]] inline void VK7_user_break() { VK7_exit(kUserBreak, kExitOrderly); }

}  // namespace vk7
