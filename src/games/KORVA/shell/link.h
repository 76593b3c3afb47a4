// The pod's half of the link to the other pod: it opens the group, sends the pass's packet, elects the roles, and
// takes what arrives. Atoms are taken only from the partner pod, and on a camera build only from the pods it follows.
#pragma once

#include <span>

#include "qrctypes.h"

namespace korva {

void NETGAME_open();
void NETGAME_process();
void NETGAME_wait_link();
void NETGAME_close_packet();
void NETGAME_send_hiscore(INT32 row);

// What each handler does with an atom of the group from a sender's Ethernet address.
void NETGAME_take(const UINT8* from, int id, std::span<const UINT8> data);

}  // namespace korva
