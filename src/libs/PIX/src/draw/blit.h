// The runs of parameters that describe a bitmap, whether it is drawn at once or placed in a model slot.
#pragma once

#include "link/fifo.h"
#include "pix_draw.h"

namespace pix {

// The mode word, and the colours that its bits call for.
void sendBlitMode(Parameters out, const PIXBITMAP& bitmap);

// What PIX_BLIT_MASK_TRANSPARENCY calls for, if it is set.
void sendMaskTransparency(Parameters out, const PIXBITMAP& bitmap);

// The bitmap's address, the source rectangle and the position on the screen.
void sendBlitSource(Parameters out, const PIXBITMAP& bitmap);

}  // namespace pix
