// A figure in the header: how many times a second the present screen gets round to reading the keyboard.
#pragma once

#include "qrctypes.h"

// Counts one pass.
void updateFrameRateDisplay();

void displayFrameRate(VBOOL on);
VBOOL frameRateDisplayed();
void clearFrameRateDisplay();
