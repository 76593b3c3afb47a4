// The four hoardings that float off the corners of the arena.
#pragma once

#include "content/kit/picture/picture.h"
#include "content/vk7/arena/palette.h"

namespace temple {

Mesh billboard();
Picture poster(int number);

}  // namespace temple
