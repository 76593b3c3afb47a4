// The run line's switches. An argument counts only if it begins with '/', '\' or '-'; the letter after that
// chooses the switch in either case, and the next one or two refine it. An illegal switch ends the program.
#pragma once

#include <span>

namespace korva {

void SWITCH_read_all(std::span<char*> arguments);  // the program's name first

}  // namespace korva
