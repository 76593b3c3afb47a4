// The length of a pass and the rate of renders, each the mean of the last twenty, and the seats' clear colours,
// which fade to their targets at 512 colour steps a second.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"

namespace korva {

inline constexpr FLOAT32 kRenderRateAtStart = 10;  // renders a second, until renders are counted
inline FLOAT32 render_rate = kRenderRateAtStart;

inline constexpr std::array<FLOAT32, 3> kClearColourAtStart{10, 10, 10};  // red, green, blue
inline PerSeat<std::array<FLOAT32, 3>> background_colour{kClearColourAtStart, kClearColourAtStart};
inline PerSeat<std::array<INT16, 3>> background_target{};

void TIME_frame();   // the last step of every pass: sets frame_time
void TIME_render();  // once a rendered frame: sets render_rate, fades the clear colours, moves the sound on

// Around a flic clip, whose long passes are to count for nothing.
void TIME_save_frame();
void TIME_restore_frame();

// At the end of a pause, which is to count as no time.
void TIME_skip_pause();

// Forgets the means and their clocks, as at start-up: the next reading of each only marks the time, and the rates
// are the starting ones.
void TIME_restart();

}  // namespace korva
