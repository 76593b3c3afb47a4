// Text drawn with models in the seats' views, the positions table, the level's winner and the player knocked out.
#pragma once

#include "qrctypes.h"

namespace plh {

// Four text sets of 40 text models each, any set for any seat: which seats see a text is chosen as it is drawn.
inline constexpr INT32 kTextSets = 4;
inline constexpr INT32 kTextSlots = 40;
enum TextFont : INT32 { SmallFont = 0, LargeFont = 1 };

// Draws text from the given slot on, for a seat, -1 every seat, or -(k + 2) every seat but k; the slot after the
// text. A text stops at the set's last slot.
INT32 DrawModelText(INT32 set, INT32 slot, INT32 x, INT32 y, const char* text, INT32 font, INT32 seat);
// The text model of a slot, or -1 when the level has none.
INT32 TextModel(INT32 set, INT32 slot);
void HideTextSlots(INT32 set, INT32 first, INT32 count, INT32 seat);
void HideTextSet(INT32 set, INT32 seat);
void HideAllText(INT32 seat);

void ShowPositions(INT32 announce);
void AnnounceWinner();
// Where this PC keeps the game's clock, after a level: the weakest player, unless that player won it.
void KnockOutLowest();
void ShowKnockedOut();
// Every sound slot of the seat's card is stopped; -1 every seat.
void StopSeatSounds(INT32 seat);

// Text blinks: blank in one quarter of every second.
bool BlinkedOff(INT32 quarter);

}  // namespace plh
