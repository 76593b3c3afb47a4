// The lesson's picture of the joystick, and the arrows that blink at its two buttons.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture grip();
Picture triggerArrow();
Picture walkArrow();

}  // namespace pictures
