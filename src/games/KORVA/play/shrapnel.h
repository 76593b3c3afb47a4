// The effects: everything that flies apart, sparks, flashes or is thrown. Each piece is a SHRAP in its game's list,
// made by the pieces of one effect at a time and moved, animated and at last removed once a pass.
#pragma once

#include "games/KORVA/core/cart.h"

namespace korva {

// By the number that the callers give.
enum ShrapType : INT16 {
    kShrapBarrier = 0,   // the barrier's planks, spread about the velocity
    kShrapSkeleton = 1,  // the figures below burst into their parts, each flying and tumbling
    kShrapSpark = 2,     // where a shot hits
    kShrapBat = 3,
    kShrapGargoyle = 4,
    kShrapFireball = 5,    // flies at a cart
    kShrapRubble = 6,      // bouncing pieces of a rock, or stone chips
    kShrapPlanks = 7,      // the barrier's planks, all at one velocity
    kShrapPile = 8,        // a rock pile's stones, bouncing
    kShrapSlashLeft = 10,  // a claw's strokes across the screen
    kShrapSlashRight = 11,
    kShrapFlash = 12,    // the whole screen
    kShrapMissile = 14,  // a thrown rock, homing on a cart
    kShrapRockman = 15,
    kShrapDragonFire = 16,
    kShrapDrops = 18,  // a wolf's shot fur
    kShrapBurst = 19,  // the big burst, its parts placed from an animation frame
    kShrapSplash = 20,
    kShrapFall = 21,  // stones dropping from high up
};

// Spare byte of a drop, and of a slash's phase.
inline constexpr UINT8 kDropFast = 2, kDropSlow = 3;
inline constexpr UINT8 kSlashGrowing = 0, kSlashWiping = 1, kSlashHolding = 2;

struct SHRAP {
    GAMEOBJ object{};   // its matrix is the piece's pose
    QRCVEC velocity{};  // units a second; a slash keeps its growth speed and its size here
    QRCVEC vector{};    // by type: from the target cart, the slash's anchor, or the floor's height in z
    QRCVEC spin{};      // radians
    INT16 type = 0;
    INT16 frame = 0, frame_count = 0;
    FLOAT32 timer = 0;  // seconds of life left, or to an animated bitmap's next frame
    FLOAT32 frame_period = 0;
    INT8 target_game = 0, target_seat = 0;
    PerSeat<INT8> sound_slot{-1, -1};  // a sound that follows the piece, by card
    PerSeat<FLOAT32> sound_end{};      // on the sound clock
    SHRAP* next = nullptr;
};

inline PerGame<SHRAP*> shrap_list{};

// Makes the pieces of one effect and answers the list's new head, which the caller stores back. The record is a
// pose to break up, or for an effect at a point only its position and its first three numbers; a drop moves the
// record's position itself.
SHRAP* SHRAP_create(INT16 game, SHRAP* list, QRCMAT* record, QRCVEC velocity, INT16 type);
void SHRAP_process(INT16 game);
void SHRAP_free_all(INT16 game);
void SHRAP_clear_lists();                         // at start-up: every list empty, with nothing to free
void SHRAP_retarget(INT16 from, INT16 listGame);  // pieces that fly at the first game's carts fly at the other's

// Turns the first two rows in their plane by the angle.
void MAT_spin_z(QRCMAT* matrix, FLOAT32 angle);

// Where an effect of the game is shown: both channels while the game is seen on both and its carts ride one
// section, else the game's own.
UINT32 SHRAP_channels(int game);

}  // namespace korva
