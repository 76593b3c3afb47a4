// The pictures of the temple's surfaces. They are pale, since baked light can only darken them.
#pragma once

#include "content/kit/picture/picture.h"
#include "content/vk7/arena/palette.h"

namespace temple {

// These repeat.
Picture pavingPicture();
Picture ashlarPicture();
Picture rockPicture();
Picture friezePicture();  // a band of runes between gold rails
Picture veilPicture();    // clear between its threads
Picture staticPicture();  // until the boards make their own

Picture medallionPicture();  // the middle of the central floor, north up
Picture doorPicture();
Picture bannerPicture(Side side);

}  // namespace temple
