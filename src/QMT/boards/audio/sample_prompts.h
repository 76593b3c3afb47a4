// The questions of the sound card test. They are asked in a space at the left of its screen, and leave it empty.
#pragma once

#include <optional>
#include <string>

#include "qrctypes.h"

// The hint for the two arrows, which choose a sample number at one time and a file at another.
inline constexpr INT32 upDownX = 248, upDownY = 400;

inline constexpr INT32 kPromptY = 272;

void clearPrompt();

// These two give nothing on ESC.
std::optional<std::string> getSample();  // the path of a WAV file in the sounds directory
std::optional<bool> askWhetherToLoop();

// Asks until it has a number from 1 to 16.
INT32 askForChannel();
