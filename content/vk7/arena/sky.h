// What lies beyond the temple.
#pragma once

#include "content/kit/picture/picture.h"
#include "content/vk7/arena/palette.h"

namespace temple {

// The upper and the lower half of the sky, each as a disc whose rim is the horizon.
Picture heavensPicture();
Picture cloudSeaPicture();

Mesh sky();
Mesh tunnel();

}  // namespace temple
