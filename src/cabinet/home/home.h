// A pod's home is the host folder that holds its drives. It is filled from the disk that the build
// makes, and kept up to date with it.
#pragma once

#include <filesystem>

#include "pc/machine/machine.h"

namespace cabinet {

// POD_HOME, or else the user's own under the XDG data directory.
std::filesystem::path homeFolder();

// A place in the build that this executable belongs to: "disk", "discs".
std::filesystem::path builtFolder(std::string_view name);

// Copies what is new on the disk into the home, and removes what the disk no longer has. A file that
// has been changed in the home since it was put there is never touched. Throws if it can't.
void refreshHome(const std::filesystem::path& home, const std::filesystem::path& disk);

// Refreshes the home and mounts its drives. The environment is that of c:\autoexec.bat, and the
// console's output goes to the host's.
void boot(pc::Machine& machine);

// Runs the program to its end and gives its exit status.
int runProgram(int (*program)(int, char*[]), int argc, char* argv[]);

std::int64_t hostCalendarTime();

}  // namespace cabinet
