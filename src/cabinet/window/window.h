// The pod in a window, held back to the wall clock and worked by keyboard, mouse and gamepads.
#pragma once

#include <memory>

#include "cabinet/cabinet.h"

namespace cabinet {

// Throws std::runtime_error if there is no display. The pods of the site that run on this machine open side by side.
std::unique_ptr<Attendant> openWindow(Cabinet& pod, PowerSwitch switchOff, const Site& site);

}  // namespace cabinet
