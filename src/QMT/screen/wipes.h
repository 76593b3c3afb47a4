// Five ways to clear the screen with a flourish: a coloured edge sweeps over it and leaves it black.
#pragma once

#include "qrctypes.h"

inline constexpr INT32 kRandomWipe = -1;

void SCR_WipeScreen(INT32 wipe, UINT32 colour);
