// What an idle seat shows: the title, the hi-scores, the credits, the FLIC and the demo.
#pragma once

#include "games/VK7/core/atoms.h"

namespace vk7 {

inline PerSeat<AttractMode> attract_mode{};

void ATTRACT_init(int seat);
void ATTRACT_start(int seat);  // at start-up and after a game; also forgets the link, and sets numPlayers to 2

// Each pass; it also watches the credits and may change game_mode. The demo's game is the caller's to run, while
// demoRunning[0] is set.
void ATTRACT_process(int seat);

void ATTRACT_leave(int seat);
void ATTRACT_clear_scene(int slot, int window);  // takes the demo out of that window
void ATTRACT_restore_display(int seat);          // for hooks.restoreAttractDisplay

// For the spectator: leaves what the seat shows, and starts this at its next ATTRACT_process.
void ATTRACT_follow(int seat, AttractMode mode, int scene);

void DEMO_start(int slot);  // the next of the demo's shots

}  // namespace vk7
