// PELICAN HEIST, the level game of two display units on one PC.
#include "games/PLH/shell/program.h"

int programMain(int argc, char* argv[]) { plh::RunProgram(std::span(argv, argc)); }
