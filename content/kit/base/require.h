// How a generator gives up. Content that breaks a limit stops the build with a message that names it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kit {

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(std::string_view asset, std::string_view problem) {
    throw ContentError(std::string(asset) + ": " + std::string(problem));
}

inline void require(bool condition, std::string_view asset, std::string_view problem) {
    if (!condition) fail(asset, problem);
}

// Fails with, for example, "tower.bin: 1200 vertices, but the limit is 1000".
inline void requireAtMost(std::size_t count, std::size_t limit, std::string_view asset, std::string_view unit) {
    if (count <= limit) return;
    fail(asset, std::to_string(count) + " " + std::string(unit) + ", but the limit is " + std::to_string(limit));
}

}  // namespace kit
