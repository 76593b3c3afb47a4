// The letters and digits of bitmap text and the score displays, one-bit so that the game colours them, and the
// font sheet of the boards' own text.
#pragma once

#include "content/korva/pictures/style.h"

namespace pictures {

// In a cell kGlyphHeight high, kLetterCellWidth wide for a letter and kGlyphWidth for a digit, on one baseline.
Picture glyph(char character);
Picture symbol(int number);  // the separator, and the initials' blank, delete and end

// 4 rows of 32 characters, 8 x 16 each, light on black.
Picture fontSheet();

}  // namespace pictures
