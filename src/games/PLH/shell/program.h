// The program from power-on to its end.
#pragma once

#include <span>

namespace plh {

// Never returns: the program ends in EndProgram.
[[noreturn]] void RunProgram(std::span<char*> arguments);

}  // namespace plh
