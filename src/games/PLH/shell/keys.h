// The PC keyboard belongs to the operator and the developers. Two sets of keys: the experience frame's with
// the camera keys, and the game's own operator and debug keys; F12 changes from one to the other.
#pragma once

#include "key.h"
#include "qrctypes.h"

namespace plh {

// The operator's volumes, 0 to 255.
inline INT32 CdVolume = 255;
inline INT32 FxVolume = 255;
inline INT32 MicVolume = 100;
inline INT32 MicNetVolume = 100;
inline bool NetOutput = false;

void HandleStandardKeys();
void HandleOperatorKeys();
void PrintKeyHelp();
void RequestExit();  // ESC in either set

// What the keys of both sets do to the game the keys act on, once the set has read the key.
bool HandleGameKey(QrcKeyCode key);
void QuitKeyGame();
// Moves KeyGame on by one when it is no open game: the keys find the next open game a frame at a time.
void FindKeyGame();

}  // namespace plh
