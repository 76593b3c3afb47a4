// Players and bullets that another pod moves. The atoms' handlers fill the records; this poses them and replays
// their sounds and hits. The spectator replaces parts of it through its hooks.
#pragma once

namespace vk7 {

void PLAYER_update_remote(int row);  // each pass
void BULLET_process(int row);        // each pass, after it

void EGG_on_delivered(int row);
void PLAYER_on_hit(int row);  // the row drops its egg

}  // namespace vk7
