// The link to the other PC, and a camera machine's ear on both: the handlers of every atom, the hello and answer
// at start-up, and the atoms of a game's frame. A player PC takes atoms only from the partner that the handshake
// found; a camera machine only from the first two player PCs it hears.
#pragma once

#include <span>

#include "games/PLH/core/link_atoms.h"
#include "qrctypes.h"

namespace plh {

// Opens the network, adds the handlers and, on a linked player PC, waits for the other PC. A failed open leaves
// the PC unlinked.
void InitLink();
bool LinkOpen();

// The per-frame atoms of CurGame: trackers, bodies, the clock and scores, the queued hit records.
void SendFrameData();
// Once a pass of the main loop after the packets: the other PC's silence noticed, and its games let go.
void CheckPartner();

// What each handler does with an atom from a sender's station address; the handlers of the network pass here.
void TakeAtom(const UINT8* from, INT32 type, std::span<const UINT8> data);

}  // namespace plh
