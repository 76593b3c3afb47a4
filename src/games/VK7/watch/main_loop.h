// The spectator's frame loop, and its operator's keys.
#pragma once

namespace vk7 {

void WATCH_main_loop();  // one pass
void WATCH_debug_key();  // reads and obeys one key, if one is waiting

}  // namespace vk7
