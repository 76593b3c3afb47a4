// The VGA card's 16-colour frame buffer, and reading the words on it. Programs put most text there
// as pictures, so a character is whatever looks exactly like one of the card's own glyphs.
#include <algorithm>
#include <map>

#include "pc/machine/font.h"
#include "pc/machine/vga.h"

namespace pc {
namespace {

using namespace graphics;
using Shape = std::array<std::uint8_t, kCellHeight>;

constexpr std::uint8_t kColourBits = kColours - 1;

bool isOnScreen(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

// A glyph is known in reverse video too; where two look alike, the plain ASCII one wins.
const std::map<Shape, char>& knownShapes() {
    static const auto shapes = [] {
        std::map<Shape, char> known;
        for (const std::uint8_t reversal : {0x00, 0xFF})
            for (int i = 0; i < 256; ++i) {
                const std::uint8_t code = i + ' ';
                Shape shape;
                std::ranges::transform(kFont8x16[code], shape.begin(),
                                       [=](std::uint8_t row) { return row ^ reversal; });
                known.try_emplace(shape, code);
            }
        return known;
    }();
    return shapes;
}

// The character in the cell whose top left is given, in rows of the given length.
std::optional<char> recognise(const std::uint8_t* corner, std::size_t rowLength) {
    Shape shape{};
    for (int row = 0; row < kCellHeight; ++row)
        for (int x = 0; x < kCellWidth; ++x) shape[row] = shape[row] << 1 | (corner[row * rowLength + x] != *corner);
    const auto found = knownShapes().find(shape);
    return found == knownShapes().end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void Vga::plot(int x, int y, std::uint8_t colour) {
    if (!pixels_.empty() && isOnScreen(x, y)) pixels_[y * kWidth + x] = colour & kColourBits;
}

std::uint8_t Vga::pixel(int x, int y) const {
    return !pixels_.empty() && isOnScreen(x, y) ? pixels_[y * kWidth + x] : 0;
}

void Vga::fill(int left, int top, int right, int bottom, std::uint8_t colour) {
    left = std::max(left, 0);
    right = std::min(right, kWidth - 1);
    if (pixels_.empty() || left > right) return;
    for (int y = std::max(top, 0); y <= std::min(bottom, kHeight - 1); ++y)
        std::fill_n(&pixels_[y * kWidth + left], right - left + 1, colour & kColourBits);
}

void Vga::noteCorner(int x, int y) {
    if (isOnScreen(x, y) && isOnScreen(x + kCellWidth - 1, y + kCellHeight - 1)) letterCorners_[y * kWidth + x] = true;
}

void Vga::paintGlyph(int x, int y, char c, std::uint8_t ink, std::uint8_t paper) {
    const auto& shape = kFont8x16[std::uint8_t(c)];
    for (int row = 0; row < kCellHeight; ++row)
        for (int column = 0; column < kCellWidth; ++column)
            plot(x + column, y + row, isInked(shape[row], column) ? ink : paper);
    noteCorner(x, y);
}

void Vga::drawText(int x, int y, std::string_view text, std::uint8_t ink, std::uint8_t paper) {
    if (pixels_.empty() || y >= kHeight) return;
    for (const char c : text) {
        if (x >= kWidth) break;
        paintGlyph(x, y, c, ink, paper);
        x += kCellWidth;
    }
    teletyping_ = false;
    tell(text, false);
}

void Vga::drawPicture(int x, int y, const Picture& picture) {
    const int width = picture.width, height = picture.height;
    if (pixels_.empty() || width <= 0 || std::ssize(picture.pixels) != std::int64_t{width} * height) return;
    if (x >= kWidth || y >= kHeight || x <= -width || y <= -height) return;

    const int first = std::max(-x, 0), last = std::min(width, kWidth - x);
    for (int row = std::max(-y, 0); row < std::min(height, kHeight - y); ++row) {
        const std::uint8_t* source = &picture.pixels[row * width];
        std::transform(source + first, source + last, &pixels_[(y + row) * kWidth + x + first],
                       [](std::uint8_t colour) { return colour & kColourBits; });
    }
    if (height != kCellHeight) return;

    std::string text;
    for (int left = 0; left + kCellWidth <= width; left += kCellWidth) {
        noteCorner(x + left, y);
        if (onText) text += recognise(&picture.pixels[left], width).value_or('?');
    }
    teletyping_ = false;
    tell(text, false);
}

std::optional<char> Vga::characterAt(int x, int y) const {
    return letterCorners_[y * kWidth + x] ? recognise(&pixels_[y * kWidth + x], kWidth) : std::nullopt;
}

std::vector<std::string> Vga::graphicsLines() const {
    std::vector<std::string> lines(rows(), std::string(kTextColumns, ' '));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (const auto c = characterAt(x, y); c && *c != ' ') lines[y / kCellHeight][x / kCellWidth] = *c;
    return lines;
}

}  // namespace pc
