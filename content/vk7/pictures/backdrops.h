// The whole-screen pictures behind the title and the shows.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture panorama();
Picture showBackdrop();

}  // namespace pictures
