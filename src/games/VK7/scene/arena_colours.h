// The colours that the loader gives the arena: each type's pens, and the palettes of the four-colour bitmaps.
#pragma once

#include <vector>

#include "games/VK7/defs/object_types.h"

namespace vk7 {

// From pen 0 up. `ordinal` tells apart the objects of a type that comes four times.
std::vector<Rgb> pensOf(ObjectType type, int ordinal);

void ARENA_send_palettes();

}  // namespace vk7
