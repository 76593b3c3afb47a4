// The command line: which libraries to open, assertions, and the soak test with its seed.
#pragma once

#include "qrctypes.h"

// -1 if the usage text was asked for and has been printed, else 0.
INT32 checkArguments(int argc, char* argv[]);
void printUsage();
