// The three kinds of attract scene, and the running order that they share. A scene's start runs once; its process
// runs on each pass, until it calls ATTRACT_next_scene.
#pragma once

#include "games/VK7/core/edition.h"
#include "games/VK7/shows/attract.h"

namespace vk7 {

inline PerSeat<int> attractScene{};  // the place in the running order

void ATTRACT_next_scene(int seat);
void ATTRACT_remove_scene_models(int seat);  // all but the attract object and the coin sign
void ATTRACT_face_front(int seat);           // the fixed view of the title and the shows

// The seats that watch: the spectator has only the first.
inline int attractSeats() { return edition.spectator ? 1 : kSeats; }

inline PerSeat<bool> titleReady{};  // the seat's title is over, and waits for the other's

void TITLE_start(int seat);
void TITLE_process(int seat);

void SHOW_choose_next();
void SHOW_start(int seat);
void SHOW_process(int seat);
void SHOW_restore_display(int seat);

// There is one demo, in slot 0, for all who watch.
void DEMO_enter();
void DEMO_process();
void DEMO_stop();  // and takes it out of the views; does nothing unless it is on

}  // namespace vk7
