// The screen layer's other half: the same figures on the graphics channels, centred in their larger picture.
// Positions are those of the VGA screen. Nothing is drawn while no channel mirrors it.
#pragma once

#include <string_view>

#include "qrctypes.h"

namespace mirror {

using Figure = INT32 (*)(INT16 x1, INT16 y1, INT16 x2, INT16 y2);

void clear();
void draw(Figure figure, INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);
void print(INT32 x, INT32 y, UINT32 colour, std::string_view text);

}  // namespace mirror
