// Finds the players' strong colours in a screenshot.
#pragma once

#include "pc/image.h"

namespace linked {

// In fractions of the picture's size.
struct Part {
    double left, top, right, bottom;
};

pc::Image cut(const pc::Image& picture, Part part);

enum Hue { Red, Green, Yellow };

double shareOf(Hue hue, const pc::Image& picture, Part part);  // of the part's pixels, 0 to 1

}  // namespace linked
