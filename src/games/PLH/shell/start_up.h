// Start-up: the run line's switches, the libraries opened in their order, the settings, the game records.
#pragma once

#include <span>

#include "pix.h"

namespace plh {

// The game's own switches, after the experience frame has blanked its "/v" ones.
void ParseArguments(std::span<char*> arguments);
void InitProgram();

void ShowMemoryReport();
void CheckMemory();  // once a second: warns when free DOS memory changes

// Ten frames drawn and swapped, each after the boards are ready, so that both units show a clean picture.
void RenderStartupFrames(PIXBITMAP* loading);  // the loading picture, or none

}  // namespace plh
