// Drawing on the 640x480 16-colour screen. Corners are inclusive and may come in either order;
// everything is clipped, and in a text mode nothing is drawn.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pc::graphics {

inline constexpr int kWidth = 640, kHeight = 480, kColours = 16;
inline constexpr int kCellWidth = 8, kCellHeight = 16;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // colour numbers, top row first
};

void setPalette(int colour, std::uint8_t red, std::uint8_t green, std::uint8_t blue);  // each 0 to 63

void clear();
void line(int x1, int y1, int x2, int y2, int colour);
void rectangle(int x1, int y1, int x2, int y2, int colour);
void fillRectangle(int x1, int y1, int x2, int y2, int colour);

// Every character, control codes too, as its glyph on colour 0; (x, y) is the first cell's top left.
void text(int x, int y, std::string_view characters, int colour);

Picture getImage(int x1, int y1, int x2, int y2);
void putImage(int x, int y, const Picture& picture);

}  // namespace pc::graphics
