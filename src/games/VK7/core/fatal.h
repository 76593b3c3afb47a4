// The ways out of the program. Each runs hooks.shutDown first.
#pragma once

#include <string_view>
#include <utility>

#include "pc/format.h"

namespace vk7 {

inline constexpr int kExitOrderly = 0;
inline constexpr int kExitFault = 1;
inline constexpr std::string_view kUserBreak = "User break";

[[noreturn]] void VK7_exit(std::string_view reason, int status);

// The data file that a loader is reading, so that a fault found in it names the file.
class ReadingFile {
public:
    explicit ReadingFile(std::string_view path) : outer_(std::exchange(current, path)) {}
    ReadingFile(const ReadingFile&) = delete;
    ~ReadingFile() { current = outer_; }

    inline static std::string_view current;

private:
    std::string_view outer_;
};

// An empty reason is an orderly end.
template <class... Args>
[[noreturn]] void VK7_fatal_exit(pc::Format<Args...> format, const Args&... arguments) {
    auto reason = pc::format(format, arguments...);
    if (!reason.empty() && !ReadingFile::current.empty()) reason += pc::format(" in %s", ReadingFile::current);
    VK7_exit(reason, reason.empty() ? kExitOrderly : kExitFault);
}

// The experience frame has asked for the end.
[[noreturn]] inline void VK7_user_break() { VK7_exit(kUserBreak, kExitOrderly); }

}  // namespace vk7
