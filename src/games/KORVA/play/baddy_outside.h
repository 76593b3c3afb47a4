// What the baddies ask of the modules that pose figures, scatter debris, draw damage bars and seat the weemen. The
// program fills the table as it starts; an entry left empty is a module that this program lacks, and the baddies
// go on without what it would have done: a figure without its pose keeps the pose it has.
#pragma once

#include "games/KORVA/core/baddy.h"

namespace korva {

// What a pose answers.
enum : INT16 { kPoseRunning = 0, kPoseWrapped = 2, kPoseFailed = 255 };

struct BaddyOutside {
    // Poses the parts from the figure's kind, animation, frame, position, heading and frame offset, and moves the
    // frame on; the second takes a whole orientation in place of the heading.
    INT16 (*pose)(BADDY* baddy) = nullptr;
    INT16 (*poseTurned)(BADDY* baddy, const QRCMAT* orientation) = nullptr;

    // Debris into the shrapnel list of `list`, for `game` (a seat when the list is a shared one): of a type, from
    // a part's pose or a matrix whose position row and first number are read, with a vector whose meaning the type
    // gives. The figure, when it is not null, is the baddy that bursts into its parts.
    void (*debris)(int list, int game, int type, const QRCMAT* at, QRCVEC vector, const BADDY* figure) = nullptr;

    // The damage bar of a baddy that takes several hits.
    void (*damageBarShow)(BADDY* baddy, int channels) = nullptr;
    void (*damageBarFree)(BADDY* baddy) = nullptr;
    void (*damageBarHide)(INT32 id, int channels) = nullptr;

    // The rider of a seat's cart looks up at a falling rock.
    void (*weemanLookUp)(int game, int seat) = nullptr;

    // How fast the sound card of a seat fades in (positive) or out, a share of full volume a second.
    void (*soundFadeRate)(int card, FLOAT32 rate) = nullptr;
};

inline BaddyOutside baddy_outside;

}  // namespace korva
