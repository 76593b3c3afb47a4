// The PC keyboard belongs to the operator and the developers. Two sets of keys: the experience frame's with
// the camera keys, and the game's own operator and debug keys; F12 changes from one to the other.
#pragma once

#include <cstdint>

#include "games/PLH/core/game_data.h"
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
// The developers' keys of the game set, and the extended keys that lay out a texture; false for another key.
bool DevelopmentKey(GAMEDATA& game, QrcKeyCode key);
bool TextureEditKey(std::uint8_t scanCode);
// One seat's slots of CurGame's model table and view list, on the text screen.
void PrintViewDebug(int seat);
void QuitKeyGame();
// Moves KeyGame on by one when it is no open game: the keys find the next open game a frame at a time.
void FindKeyGame();

}  // namespace plh
