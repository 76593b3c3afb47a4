// Switching on a pod's PC and running a program on it, for the cabinet and for the tools alike.
#pragma once

#include <cstdint>

#include "pc/machine/machine.h"

namespace cabinet {

// Refreshes the home and mounts its drives. The environment is that of c:\autoexec.bat, and the
// console's output goes to the host's.
void boot(pc::Machine& machine);

// Runs the program to its end and gives its exit status.
int runProgram(int (*program)(int, char*[]), int argc, char* argv[]);

// Seconds since 1970 on the host's wall clock, in its own time zone, as DOS would keep them.
std::int64_t hostCalendarTime();

}  // namespace cabinet
