// The packaged typefaces, as outlines for large lettering and as crisp pixels for small. Text is UTF-8.
#pragma once

#include <string_view>

#include "content/kit/picture/picture.h"

namespace kit {

enum class Font {
    Heavy,        // League Spartan Black: titles
    Bold,         // League Spartan Bold
    Techno,       // Play Bold: displays
    TechnoLight,  // Play
    Sans,         // this and the rest are DejaVu, which also has arrows and symbols
    SansBold,
    SerifBold,
    Mono,
    MonoBold,
};

// One line, starting at the origin on its baseline. `tracking` is extra room between letters.
Shape textShape(std::string_view text, Font font, double capitalHeight, double tracking = 0);

// One line in whole pixels, `size` of them to the em: the legible choice below about 14.
// `start` is the left end of the baseline.
void drawPixelText(Picture& picture, std::string_view text, Point start, Font font, int size, Color color);
int pixelTextWidth(std::string_view text, Font font, int size);

}  // namespace kit
