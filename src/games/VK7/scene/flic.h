// The attract FLIC. While it is open, each render shows its next frame behind the overlays of both windows.
#pragma once

#include <string_view>

namespace vk7 {

inline constexpr float kFlicNever = 10000;

inline bool flicEnabled = true;
inline float flicDelay = 0;         // seconds before attract may enable it, or kFlicNever
inline float flicInterval = 0.01f;  // the least time between two frames

void FLIC_read_switch(std::string_view argument);  // a run-line argument that begins "/F" or "/f"
void FLIC_report_delay();                          // the start-up line, if there is a delay
void FLIC_count_down_delay();                      // each pass

// The first render after this blanks the screen, and calls hooks.restoreAttractDisplay for each seat.
// If the file can't be opened, or the boards refuse a frame, the FLIC says why and counts as played through.
void FLIC_open();  // does nothing if it is open
bool FLIC_is_open();
bool FLIC_played_through();

// Does nothing unless it is open. Restores the pixel size, and leaves both views empty.
void FLIC_close();

void FLIC_show_frame();  // before each render while it is open

}  // namespace vk7
