// Text drawn with models in the seats' views, the positions table, the level's winner and the player knocked out.
#pragma once

#include "qrctypes.h"

namespace plh {

// Draws text from the given slot on, font 1 large and 0 small, for a seat, -1 every seat, or -(k + 2) every seat
// but k; the slot after the text.
INT32 DrawModelText(INT32 set, INT32 slot, INT32 x, INT32 y, const char* text, INT32 font, INT32 seat);
void ShowPositions(INT32 announce);
void AnnounceWinner();
void KnockOutLowest();
void ShowKnockedOut();
// Every sound slot of the seat's card is stopped; -1 every seat.
void StopSeatSounds(INT32 seat);

}  // namespace plh
