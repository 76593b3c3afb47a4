// Orvel from the knees up: flat cap, white moustache, waistcoat with a watch chain, a ring of keys in one hand. The
// frames move his mouth and his free hand as he talks; the films show him as the start room does.
#pragma once

#include "content/kit/picture/picture.h"

namespace pictures {

kit::Picture orvel(int frame);  // 118 x 154, over clear

}  // namespace pictures
