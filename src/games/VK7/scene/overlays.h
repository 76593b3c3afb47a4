// The overlays of a game's start and end, and the gun sight. Every window has its own, in its seat's slots.
#pragma once

#include "games/VK7/core/player.h"

namespace vk7 {

inline PerSeat<ARENAOBJ> sightObject{};
inline PerSeat<std::array<ARENAOBJ, 2>> pregameDigits{};  // tens and units

// The bar of the sprint gauge: the score display builds it, and a walking player sets its length.
inline PerSeat<ARENAOBJ> gaugeObject{};

void SIGHT_init(int window);  // sends it, and adds it to no view

// In a shared game these three act on both windows.
void PREGAME_overlay_show(int window);  // the focus panel, its heading, the count-down and the message
void PREGAME_overlay_hide(int window);  // all of them
void PREGAME_show_press(int window);    // the message becomes "press trigger to select"

// These two act on the one window.
void PREGAME_show_waiting(int window);
void PREGAME_hide_message(int window);

// Builds and sends selectionFigures[seat][character].nameSign. The caller places it and adds it to a view.
void CHARNAME_init(int seat, Character character);

// The banner is added to, and taken from, viewsOf(slot).
void GAMEEND_banner_show(int slot);
void GAMEEND_banner_zoom(int slot);  // each pass
void GAMEEND_banner_hide(int slot);

}  // namespace vk7
