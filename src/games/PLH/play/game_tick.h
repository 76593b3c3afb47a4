// One game tick of CurGame, once a pass of the main loop while the game is open, and for attract's demo game.
#pragma once

#include "qrctypes.h"

namespace plh {

void UpdateGame();
// Shows or hides the seat's cross-hair by how far it lies from the seat's body.
void CrosshairCheck(INT32 seat);

// What the tick asks of the link to the other PC and the camera machine; the link fills it, and a tick without
// it sends nothing.
struct TickLink {
    void (*levelDone)() = nullptr;  // the level's end, to the other machines at once
    void (*sendFrameData)() = nullptr;
};
inline TickLink TickLinks;

}  // namespace plh
