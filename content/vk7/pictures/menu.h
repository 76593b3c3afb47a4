// The operator's menu, and the frames that the game lays over its items.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture menuPage();
Picture choiceFrame(Bitmap bitmap);
Picture cursorFrame(Bitmap bitmap);

}  // namespace pictures
