// The operator's settings and the statistics panel run frames of their own while the games stand still: they read
// the operator's keys and the riders' sticks through this, which the program frame provides.
#pragma once

namespace korva {

inline void (*read_keys_and_sticks)() = nullptr;

}  // namespace korva
