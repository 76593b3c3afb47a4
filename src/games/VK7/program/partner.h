// Keeps watch on the other pod of a linked pair, so that no paid game waits for one that has gone.
#pragma once

#include "games/VK7/core/link.h"

namespace vk7 {

inline bool frameArrived = false;  // the other pod has been heard during this exchange

// From the start of a four-player game to its post-game. The lesson counts, though it runs as two games of two.
inline bool inLinkedGame() { return (waitForFrame || isFourPlayerGame()) && !partnerLost; }

void PARTNER_heard(int itsPlayers);  // once a packet, with the players in its game
bool PARTNER_silent();

// After each exchange. Without the other pod, a pre-game goes on with two seats, and a game in play to its end.
void PARTNER_watch();

}  // namespace vk7
