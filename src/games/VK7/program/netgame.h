// The pod's side of the network: one packet out each pass, linked or not, and what a linked pod takes in.
#pragma once

#include "games/VK7/core/atoms.h"

namespace vk7 {

inline int packetBytes = 0;  // of the atoms added in this pass

void NETGAME_init();  // until then no atom is sent or taken
void NETGAME_close();

// Ends each pass: sends the packet and, on a linked pod, obeys what has arrived. In the linked pre-game it waits for
// the other pod's pass.
void NETGAME_exchange();

void NETGAME_receive(const Atom& atom);

// The atoms that are filled from the game's records; events are sent where they happen.
void NETGAME_send_machine();
void NETGAME_send_seats();  // their credits and modes
void NETGAME_send_start(int slot);
void NETGAME_send_player(int slot, int row);
void NETGAME_send_creature(int slot);
void NETGAME_send_clock(int slot);
void NETGAME_send_hiscore_row();  // the next in turn
void NETGAME_repeat_step();       // so that a lost frame can't leave the other pod waiting

}  // namespace vk7
