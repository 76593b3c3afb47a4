// The keys with which an operator or a developer steers, tunes and inspects the running game.
#pragma once

namespace vk7 {

inline bool soundTest = false;  // while it is set, A, Z, P and O try the samples; 5 clears it

void DEBUG_key();  // reads and obeys one key, if one is waiting

}  // namespace vk7
