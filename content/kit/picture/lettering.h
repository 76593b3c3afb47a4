// Text set into a box, with an outline and a shadow:
//     letter(sign, "GAME\nOVER", sign.box(), {.fill = Paint::down({0xFFF080, 0xE04000}), .outlineWidth = 2});
#pragma once

#include "content/kit/picture/font.h"

namespace kit {

enum class Align { Left, Centre, Right };

struct Lettering {
    Font font = Font::Bold;
    double size = 0;  // the height of a capital; 0 makes the text as high as the box
    Paint fill = kWhite;
    Paint outline = kBlack;
    double outlineWidth = 0;
    Color shadow = kClear;
    Point shadowOffset = {1, 1};
    Align align = Align::Centre;
    double tracking = 0;       // extra room between letters, in capital heights
    double slant = 0;          // 0.2 is a brisk italic
    double lineSpacing = 1.4;  // in capital heights
};

// Lines end at '\n'. A line that is too wide is narrowed, so the text never leaves the box sideways.
void letter(Picture& picture, std::string_view text, Box box, const Lettering& style = {});

// Gives any shape, such as warped text or an emblem, the style's shadow, outline and fill.
void emblazon(Picture& picture, const Shape& shape, const Lettering& style);

}  // namespace kit
