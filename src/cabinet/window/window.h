// The pod in a window, held back to the wall clock and worked by keyboard, mouse and gamepads.
#pragma once

#include <memory>

#include "cabinet/cabinet.h"

namespace cabinet {

// Throws std::runtime_error if there is no display.
std::unique_ptr<Attendant> openWindow(Cabinet& pod, PowerSwitch switchOff);

}  // namespace cabinet
