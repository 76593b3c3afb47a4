// The pieces of a cart's ride that the carts of every mode share, the mirrored ones too: entering a section, the
// wheels' sounds, the choice that overtakes the other cart, and what opens a new stage.
#pragma once

#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/shrapnel.h"
#include "pix.h"

namespace korva {

// What a section's placements do to the baddies of a list (ride_outside.createBaddies).
enum : int { kAddAndRemove = 0, kAddOnly = 1 };

// The last stage is seen far and in the open, under a blue sky, and has a clock of its own.
inline constexpr INT16 kFinaleStage = 6;
inline constexpr FLOAT32 kFinaleFarClip = 5000000;
inline constexpr FLOAT32 kFinaleDepthCue = 10000000;
inline constexpr FLOAT32 kFinaleTime = 300;  // seconds

inline constexpr INT16 kLeavingEffect = kShrapSpark;  // the sparks in which a cart leaves its stage

void RIDE_create_baddies(const WORLDNODE* node, int game, int slot, const CART& cart, int channels, int which,
                         int ownSide);

// A section entered: the landing after a jump, on the card; the section's word noted; its points.
void RIDE_land_and_score(CART& cart, int card);
void RIDE_score_section(CART& cart);  // the points alone, and the branch chosen for it forgotten

void RIDE_clatter(CART& cart, int card, int voice, int volume);        // over the points, front and rear wheels
void RIDE_roll(CART& cart, int card, int voice, bool silentInFlight);  // louder with the speed

// A rider behind the other cart on the same track takes the next branch there is, to pass it.
void RIDE_overtake(CART& cart, const CART& other);

void RIDE_effect(int owner, const QRCMAT& at, QRCVEC v, int type);

// By the cart's new stage, an effect into the owner's list or the last stage's look, whose window takes these
// update bits; with its extent's it is centred on the screen again.
void RIDE_new_stage_look(int game, CART& cart, int owner, UINT32 finaleUpdate);
void RIDE_finale_window(int seat, UINT32 update);

void announce(int game, int sound);  // on the seat's card, in place of the announcement it was making

}  // namespace korva
