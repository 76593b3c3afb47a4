// The pod's video channels as the game sets them up: the standard, the windows, the font, the lights, depth cue,
// gamma and the first words on the headsets; then one render a pass, and the two effects that move each frame.
#pragma once

#include "qrctypes.h"

namespace korva {

void GRAPH_init();  // a channel that won't start is fatal
void GRAPH_set_windows();
void GRAPH_set_fov(FLOAT32 degrees);
void GRAPH_load_font();
void GRAPH_set_lights();

// Once a pass. A busy channel skips the frame, and a pending render is waited for instead.
void GRAPH_render_frame();

// Every model leaves every view, and the channels show the new size after three blank frames.
void GRAPH_set_pixel_size(INT32 size);

// Outside the main loop: waits for the channels of the mask and shows one frame more.
void GRAPH_show_frame(UINT32 channels);

void TEXANIM_process();
void LIGHT_move();

// While a film clip plays, its module draws the next frame of it before each render; null otherwise.
inline void (*flic_frame)() = nullptr;

}  // namespace korva
