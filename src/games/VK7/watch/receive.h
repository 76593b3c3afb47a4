// Takes the watched game's atoms into the spectator's own records, and drops the others'.
#pragma once

#include "games/VK7/core/atoms.h"

namespace vk7 {

void WATCH_receive(const Atom& atom);

}  // namespace vk7
