// The state in which the menus run: the VGA screen up, the libraries open and the background work going.
// The memory tests leave it and come back.
#pragma once

void startSession();

// Comes before the libraries are closed.
void stopBackgroundWork();
