// The game's and the maker's marks.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture titleLogo();
Picture subtitleEmblem();
Picture makerLogo();
Picture copyrightLine();

}  // namespace pictures
