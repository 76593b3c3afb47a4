// The operator screen as 640x480 graphics: its mode, its palette and its lettering.
#pragma once

#include <string_view>

#include "qrctypes.h"

namespace vga {

bool open();
void close();  // back to the mode that was set before
void print(INT32 x, INT32 y, UINT8 ink, UINT8 paper, std::string_view text);

}  // namespace vga
