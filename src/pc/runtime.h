// What the C runtime gives a program: its start and end, its environment and its random numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Each program defines this, as it would main.
int programMain(int argc, char* argv[]);

namespace pc {

// Thrown by exit, for whoever started the program to catch.
struct ProgramExit {
    int status;
};

[[noreturn]] void exit(int status);

std::optional<std::string> environmentVariable(std::string_view name);  // the name in any case

inline constexpr int kRandMax = 32767;

int rand();
void srand(std::uint32_t seed);

}  // namespace pc
