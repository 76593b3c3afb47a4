#include "pc/graphics.h"

#include <algorithm>
#include <cmath>

#include "pc/machine/machine.h"

namespace pc::graphics {
namespace {

Vga& vgaFor(std::int64_t pixels) { return spend(cost::kDosCall + cost::kPixel * pixels).vga; }

void order(int& low, int& high) {
    if (low > high) std::swap(low, high);
}

}  // namespace

void setPalette(int colour, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const auto widen = [](std::uint8_t sixBits) { return (sixBits & 63) * 255 / 63; };
    vgaFor(0).setPalette(colour, rgb(widen(red), widen(green), widen(blue)));
}

void clear() { fillRectangle(0, 0, kWidth - 1, kHeight - 1, 0); }

void line(int x1, int y1, int x2, int y2, int colour) {
    const bool steep = std::abs(double(y2) - y1) > std::abs(double(x2) - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    const double slope = x1 == x2 ? 0 : (double(y2) - y1) / (double(x2) - x1);
    const int first = std::clamp(std::min(x1, x2), 0, kWidth);
    const int last = std::clamp(std::max(x1, x2), -1, kWidth - 1);
    Vga& vga = vgaFor(last - first + 1);
    for (int along = first; along <= last; ++along) {
        const int across = std::lround(y1 + slope * (double(along) - x1));
        vga.plot(steep ? across : along, steep ? along : across, colour);
    }
}

void rectangle(int x1, int y1, int x2, int y2, int colour) {
    fillRectangle(x1, y1, x2, y1, colour);
    fillRectangle(x1, y2, x2, y2, colour);
    fillRectangle(x1, y1, x1, y2, colour);
    fillRectangle(x2, y1, x2, y2, colour);
}

void fillRectangle(int x1, int y1, int x2, int y2, int colour) {
    order(x1, x2);
    order(y1, y2);
    const int width = std::clamp(x2, 0, kWidth) - std::clamp(x1, 0, kWidth) + 1;
    const int height = std::clamp(y2, 0, kHeight) - std::clamp(y1, 0, kHeight) + 1;
    vgaFor(width * height).fill(x1, y1, x2, y2, colour);
}

void text(int x, int y, std::string_view characters, int colour) {
    vgaFor(std::ssize(characters) * kCellWidth * kCellHeight).drawText(x, y, characters, colour, 0);
}

Picture getImage(int x1, int y1, int x2, int y2) {
    order(x1, x2);
    order(y1, y2);
    x1 = std::clamp(x1, 0, kWidth - 1);
    y1 = std::clamp(y1, 0, kHeight - 1);
    Picture picture{std::clamp(x2, 0, kWidth - 1) - x1 + 1, std::clamp(y2, 0, kHeight - 1) - y1 + 1, {}};
    const Vga& vga = vgaFor(picture.width * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(vga.pixel(x1 + x, y1 + y));
    return picture;
}

void putImage(int x, int y, const Picture& picture) { vgaFor(std::ssize(picture.pixels)).drawPicture(x, y, picture); }

}  // namespace pc::graphics
