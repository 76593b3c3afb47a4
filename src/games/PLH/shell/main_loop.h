// The main loop, one pass a displayed frame, and the frame's rendering on both display units.
#pragma once

#include "qrctypes.h"

namespace plh {

inline bool StandardKeys = true;  // the experience frame's keys; false for the game's own operator set
inline INT32 KeyGame = 0;         // the game that the keys act on, and that a camera machine shows
inline bool ChanStatSync = true;  // bound the waits before the sync and the swap
inline bool ChanStatSwap = true;
inline bool OldSetUpdates = true;  // shows each frame's network bytes

// Bytes the link's handlers took in this pass, of which padding, and since the last statistics second.
inline INT32 NetBytes = 0;
inline INT32 NetPad = 0;
inline INT32 NetTotal = 0;

// Runs until the exit is asked for.
void MainLoop();
void RenderFrame();

// The end of CurGame's level or game: the next level, or the game closed and its number freed.
void EndGame();
// Both units' start lights of every active seat of CurGame off.
void SeatLightsOff();
// The high-score table written whole; a failure is logged.
void SaveHiscores();

}  // namespace plh
