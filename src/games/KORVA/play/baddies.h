// The lifecycle of the baddies: made from a node's placements when a cart enters it, woken when a seat's cart
// comes to a baddy made for none, freed when the seats that showed it leave, and run once a pass.
#pragma once

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/world.h"

namespace korva {

// Which placements a call takes.
enum : int { kAddAndRemove = 0, kAddOnly = 1, kRemoveOnly = 2 };

// Walks the node's placements for the game's list and answers its new head. Channels (bit 0 the pod's first, bit
// 1 its second) say where new or found baddies are shown; 0 makes them dormant. Own side says whether the node is
// on the track side of the cart of (game, seat) or on the other.
BADDY* BADDY_create(const WORLDNODE* owner, INT8 game, INT8 seat, INT8 stage, INT32 channels, INT32 which,
                    INT16 ownSide);

// Hides the list's baddies on the channels and frees those that are shown nowhere after it; answers the new head.
BADDY* BADDY_remove(BADDY* head, INT32 channels);

void BADDY_process_all(BADDY* head);
void BADDY_add_used(INT32 game, const BADDY* baddy);

// Moves a playing sound of a card (bit 0 of `card`) to a point.
void BADDY_set_sound_pos(INT32 card, INT32 slot, QRCVEC at);

// Fills the ride's entries for the baddies.
void BADDY_join_ride();

}  // namespace korva
