// The record of everything the game shows on the boards: one model slot of the graphics library and the model
// sent to it. The world, the carts and the baddies hold these; the display module defines, shows and frees them.
#pragma once

#include <array>

#include "pix_draw.h"
#include "pix_scene.h"

namespace korva {

struct GAMEOBJ {
    INT16 defined = 0;             // 1 while the object holds a model slot
    UINT8 spare = 0;               // the owner's own
    std::array<UINT8, 2> shown{};  // by view: 1 while the object is in it
    INT32 index = -1;              // the model slot; -1 for a world node that carries no model
    PIXBITMAP* bitmap = nullptr;   // owned by a bitmap object
    PIXMODEL model{};
};

}  // namespace korva
