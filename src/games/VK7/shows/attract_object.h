// The emblem that turns in front of an idle seat's eye.
#pragma once

#include "games/VK7/core/objects.h"

namespace vk7 {

// Puts a model before a view, as if the eye were at the origin looking along +y.
void placeBeforeView(PARTOBJ& object, int viewRow, QRCVEC offset, float turn = 0);

void ATTRACT_OBJECT_init(int seat);  // at full brightness, and in no view
void ATTRACT_OBJECT_show(int seat, int viewRow, QRCVEC offset);
void ATTRACT_OBJECT_fade_out(int seat);
void ATTRACT_OBJECT_remove(int seat);
void ATTRACT_OBJECT_update(int seat);  // each pass

}  // namespace vk7
