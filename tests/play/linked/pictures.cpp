#include "tests/play/linked/pictures.h"

#include <algorithm>

namespace linked {
namespace {

bool has(Hue hue, std::uint32_t pixel) {
    constexpr int kMargin = 80;
    const int red = pc::redOf(pixel), green = pc::greenOf(pixel), blue = pc::blueOf(pixel);
    if (hue == Yellow) return std::min(red, green) > blue + kMargin;
    return hue == Red ? red > std::max(green, blue) + kMargin : green > std::max(red, blue) + kMargin;
}

}  // namespace

pc::Image cut(const pc::Image& picture, Part part) {
    const int left = part.left * picture.width, top = part.top * picture.height;
    pc::Image piece(part.right * picture.width - left, part.bottom * picture.height - top);
    for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) piece.at(x, y) = picture.at(left + x, top + y);
    }
    return piece;
}

double shareOf(Hue hue, const pc::Image& picture, Part part) {
    const auto pixels = cut(picture, part).pixels;
    const double found = std::ranges::count_if(pixels, [&](std::uint32_t pixel) { return has(hue, pixel); });
    return found / pixels.size();
}

}  // namespace linked
