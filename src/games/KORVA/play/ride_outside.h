// What the ride asks of the modules around it that it does not own: the sound cards, the baddies, the effects,
// the gun, the play displays, the weemen and the figures. The program fills the table as it starts; an entry left
// empty is a module that this program lacks, and the ride goes on without what it would have done.
#pragma once

#include "games/KORVA/core/cart.h"

namespace korva {

inline constexpr INT8 kNoSound = -1;

struct RideOutside {
    // Sounds. A start answers the card's sound slot, or kNoSound when none could be had.
    INT8 (*soundStartAt)(int card, int sound, int voice, int volume, QRCVEC at, FLOAT32 range) = nullptr;
    INT8 (*soundStart)(int game, int sound, int voice, int volume) = nullptr;  // on the card of the game's seat
    void (*soundStop)(int card, INT8 slot) = nullptr;
    FLOAT32 (*soundEnd)(int card, INT8 slot) = nullptr;              // when the slot's sound ends, on the sound clock
    void (*soundGain)(int card, INT8 slot, FLOAT32 gain) = nullptr;  // 0 .. 1, on the voice the slot plays on
    void (*soundPosition)(int card, INT8 slot, QRCVEC at) = nullptr;
    FLOAT32 (*soundClock)() = nullptr;  // seconds
    int (*volume)(int entry) = nullptr;

    // Baddies: made, woken or removed from a node's placements (which: 0 add and remove, 1 add, 2 remove), and
    // removed by the seats that they belong to (bit 0 slot 0, bit 1 slot 1; 3 both). Each works on the game's list.
    void (*createBaddies)(const WORLDNODE* node, int game, int slot, int stage, int channels, int which,
                          int ownSide) = nullptr;
    void (*removeBaddies)(int game, UINT32 seats) = nullptr;
    bool (*hasBaddies)(int game) = nullptr;

    // Effects, into the game's list: at a matrix (or none), moving at a velocity, of a type.
    void (*createEffect)(int game, const QRCMAT* at, const QRCVEC* velocity, int type) = nullptr;

    // The gun and the play displays of a seat's rider.
    bool (*hasSight)(int slot) = nullptr;
    void (*fireGun)(int game, int slot) = nullptr;
    void (*showScore)(int game, int slot) = nullptr;
    void (*showTime)(int game, int slot) = nullptr;
    void (*hideDamageBar)(int channel, UINT32 seats) = nullptr;
    void (*showPowerIcon)(int game) = nullptr;
    void (*showShieldIcon)(int game) = nullptr;

    // The weeman who rides in a slot's cart, when it has one.
    bool (*hasWeeman)(int game, int slot) = nullptr;
    void (*weemanProcess)(int game, int slot) = nullptr;
    void (*weemanShow)(int game, int slot, int channel, bool shown) = nullptr;
    void (*weemanPriority)(int game, int slot, INT32 priority) = nullptr;

    // The cart figure: how many parts, each part's model number, offset from its parent, and parent.
    int (*figureParts)(int mantype) = nullptr;
    INT32 (*figureModel)(int mantype, int part) = nullptr;
    QRCVEC (*figureOffset)(int mantype, int part) = nullptr;
    int (*figureParent)(int mantype, int part) = nullptr;

    // The cart's atom for the other pod, after each step while the link is up.
    void (*sendCart)(int game, int slot) = nullptr;

    // Where the eye of a game's view is, for the carts' drawing order.
    QRCVEC (*eyeOf)(int game) = nullptr;
};

inline RideOutside ride_outside;

}  // namespace korva
