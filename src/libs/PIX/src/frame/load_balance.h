// Sharing channel 1's picture among its processor cards so that they finish together.
#pragma once

#include "qrctypes.h"

// Once a frame: reads the cards' statistics and, if load management is on, moves the edges of their bands.
INT32 PIXI_LoadManagement();
