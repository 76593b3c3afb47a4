// The voice in a seat's ear. A line is dropped while the one before it still plays.
#pragma once

#include "games/VK7/defs/sounds.h"

namespace vk7 {

inline bool announceOverride = false;  // while it is set, a new line cuts the old one off instead

// Each says whether the line started.
bool SOUND_announce(int seat, Speech line);
bool SOUND_announce_now(int seat, Speech line);  // with the override
bool SOUND_announce_3d(int seat, Speech line, QRCVEC position);

}  // namespace vk7
