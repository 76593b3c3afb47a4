// The host's side of the render: the boards draw one frame while the next is worked out.
#pragma once

#include "qrctypes.h"

namespace vk7 {

// Once a pass. Starts a render if the boards are free, and then updates frameRate and the sounds.
void GFX_render_frame();

// Between updates: completes a render that is waiting. Returns the channels' status.
UINT32 GFX_wait_render();

// Empties every view, and changes the pixel size under cover of blank frames.
void GFX_blank_screen(int pixelSize);

}  // namespace vk7
