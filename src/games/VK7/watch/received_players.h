// Every player that the spectator shows is moved by a pod. These are its own parts of their update.
#pragma once

namespace vk7 {

void WATCH_update_players();  // each pass: the figures and their bullets

// For the hooks.
void WATCH_zone_change(int row);  // may also turn the camera to the leader
void WATCH_player_sound(int row);
void WATCH_bullet_update(int row);  // of the power gun

}  // namespace vk7
