// The tests of the graphics boards' memories. They run on the text screen with every library closed, and any key
// stops them.
#pragma once

#include "qrctypes.h"

// Leaves the libraries closed. -1 if the engineer leaves a finished test with Shift+ESC, else 0.
INT32 memoryScreen();

// From the menus: once, or again and again until ESC. Then opens the libraries again.
void testMemory(VBOOL once);

// What the last test found.
void showMemoryResults();
