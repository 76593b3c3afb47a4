// The tests of what a player wears and holds: the tracker sensors, the joysticks and the headset's displays.
// Each screen returns on ESC.
#pragma once

#include "qrctypes.h"

void testTracker();
void testBRJoysticks();
void testSVJoysticks();
void testLcds();

// A panel of one card's details, with its top left corner at (x, y).
void displayTrackerCard(INT32 x, INT32 y, INT32 cardIndex);
