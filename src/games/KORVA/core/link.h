// What a pod tells the other, and a camera that follows them: one sender for each atom, each appending it to the
// pass's packet. The link's own half, which opens it, sends the packet and takes what arrives, is the shell's.
#pragma once

#include "matrix.h"
#include "qrctypes.h"

namespace korva {

inline INT16 net_bytes = 0;  // of atom data since the status screen last showed them

void NETGAME_send_command(UINT8 command, INT32 game, INT32 a, INT32 b);
void NETGAME_send_cart(INT32 game, INT32 slot);
void NETGAME_send_start(INT32 game);
void NETGAME_send_head(INT32 game);
void NETGAME_send_hit(INT32 game, INT32 seat, INT16 kind, INT32 id, QRCVEC point);
void NETGAME_send_miss(INT32 game, INT32 seat, QRCVEC point);
void NETGAME_send_id();
void NETGAME_send_alive();

}  // namespace korva
