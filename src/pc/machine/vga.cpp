// The VGA card's modes and its text.
#include "pc/machine/vga.h"

#include <algorithm>

#include "pc/machine/font.h"
#include "pc/memory.h"

namespace pc {
namespace {

using graphics::kCellHeight;
using graphics::kCellWidth;

constexpr std::size_t kTextMemorySize = 0x8000;
constexpr std::size_t kPageSize = 0x2000;
constexpr int kCellBytes = 2;  // the character, then its attribute
constexpr int kRowBytes = kTextColumns * kCellBytes;
constexpr int kTextScanLines = 400;
constexpr int kCursorShapeLines = 8;
constexpr int kTabStop = 8;
constexpr Duration kCursorPhase = 229ms, kBlinkPhase = 457ms;

constexpr std::array<std::uint32_t, graphics::kColours> kStandardPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr std::uint8_t inkOf(std::uint8_t attribute) { return attribute & 0x0F; }
constexpr std::uint8_t paperOf(std::uint8_t attribute) { return attribute >> 4 & 0x07; }

void blank(std::span<std::uint8_t> cells, std::uint8_t attribute) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = i % kCellBytes == 0 ? ' ' : attribute;
}

}  // namespace

Vga::Vga(MemoryBus& memory)
    : textMemory_(kTextMemorySize), window_(memory.claim(kTextMemoryAddress, kTextMemorySize, *this)) {
    setMode(VideoMode::Text80x25);
}

void Vga::setMode(VideoMode mode) {
    mode_ = mode;
    page_ = 0;
    cursors_ = {};
    cursorVisible_ = true;
    cursorShape_ = kUsualCursor;
    palette_ = kStandardPalette;
    blank(textMemory_, kPlainAttribute);
    const std::size_t size = mode == VideoMode::Graphics640x480 ? graphics::kWidth * graphics::kHeight : 0;
    pixels_.assign(size, 0);
    letterCorners_.assign(size, false);
}

int Vga::rows() const {
    switch (mode_) {
        case VideoMode::Text80x25: return 25;
        case VideoMode::Text80x50: return 50;
        case VideoMode::Graphics640x480: return graphics::kHeight / kCellHeight;
    }
    return 0;
}

std::size_t Vga::cellOffset(int column, int row) const {
    return page_ * kPageSize + row * kRowBytes + column * kCellBytes;
}

void Vga::tell(std::string_view text, bool followsOn) {
    if (!onText) return;
    if (!followsOn) onText("\n");
    onText(text);
}

void Vga::write8(std::uint32_t offset, std::uint8_t value) {
    textMemory_[offset] = value;
    if (offset % kCellBytes != 0 || value == 0 || !pixels_.empty()) return;
    const char c = value;
    tell({&c, 1}, !std::exchange(teletyping_, false) && offset == followingCell_);
    followingCell_ = offset + kCellBytes;
}

void Vga::clearText(std::uint8_t attribute) {
    blank(std::span(textMemory_).subspan(cellOffset(0, 0), kPageSize), attribute);
    fill(0, 0, graphics::kWidth - 1, graphics::kHeight - 1, 0);
    cursor() = {};
}

void Vga::teletype(std::string_view text, std::uint8_t attribute) {
    tell(text, std::exchange(teletyping_, true));
    int& column = cursor().column;
    for (const char c : text) {
        switch (c) {
            case '\a': break;
            case '\b': column = std::max(column - 1, 0); break;
            case '\r': column = 0; break;
            case '\n': newLine(attribute); break;
            case '\t':
                do putCharacter(' ', attribute);
                while (column % kTabStop != 0);
                break;
            default: putCharacter(c, attribute);
        }
    }
}

void Vga::putCharacter(char c, std::uint8_t attribute) {
    auto& [column, row] = cursor();
    if (pixels_.empty()) {
        textMemory_[cellOffset(column, row)] = c;
        textMemory_[cellOffset(column, row) + 1] = attribute;
    } else {
        paintGlyph(column * kCellWidth, row * kCellHeight, c, inkOf(attribute), 0);
    }
    if (++column == kTextColumns) newLine(attribute);
}

void Vga::newLine(std::uint8_t attribute) {
    auto& [column, row] = cursor();
    column = 0;
    if (row + 1 < rows())
        ++row;
    else
        scroll(attribute);
}

void Vga::scroll(std::uint8_t attribute) {
    const auto moveUp = [](auto&& items, std::ptrdiff_t count) {
        std::fill(std::shift_left(items.begin(), items.end(), count), items.end(), 0);
    };
    if (pixels_.empty()) {
        const auto page = std::span(textMemory_).subspan(cellOffset(0, 0), rows() * kRowBytes);
        moveUp(page, kRowBytes);
        blank(page.last(kRowBytes), attribute);
    } else {
        moveUp(pixels_, graphics::kWidth * kCellHeight);
        moveUp(letterCorners_, graphics::kWidth * kCellHeight);
    }
}

Image Vga::picture(Duration now) const {
    if (pixels_.empty()) return textPicture(now);
    Image image(graphics::kWidth, graphics::kHeight);
    std::ranges::transform(pixels_, image.pixels.begin(), [this](std::uint8_t colour) { return palette_[colour]; });
    return image;
}

Image Vga::textPicture(Duration now) const {
    const int height = kTextScanLines / rows();
    const bool blinkedOff = now / kBlinkPhase % 2 != 0;
    const bool cursorOn = cursorVisible_ && now / kCursorPhase % 2 == 0;
    const TextPosition at = cursors_[page_];

    Image image(kTextColumns * kCellWidth, kTextScanLines);
    auto pixel = image.pixels.begin();
    for (int y = 0; y < kTextScanLines; ++y) {
        const int row = y / height, line = y % height;
        const int shapeLine = line - (height - kCursorShapeLines);  // the shape sits at the foot of the cell
        const bool onCursorLine = shapeLine >= cursorShape_ >> 8 && shapeLine <= (cursorShape_ & 0xFF);
        for (int column = 0; column < kTextColumns; ++column) {
            const std::uint8_t code = textMemory_[cellOffset(column, row)];
            const std::uint8_t attribute = textMemory_[cellOffset(column, row) + 1];
            std::uint8_t bits = height == kCellHeight ? kFont8x16[code][line] : kFont8x8[code][line];
            if (blinkedOff && attribute & kBlinkAttribute) bits = 0;
            if (cursorOn && onCursorLine && at.row == row && at.column == column) bits = 0xFF;
            const std::uint32_t colours[] = {palette_[paperOf(attribute)], palette_[inkOf(attribute)]};
            for (int bit = kCellWidth - 1; bit >= 0; --bit) *pixel++ = colours[bits >> bit & 1];
        }
    }
    return image;
}

std::string Vga::text() const {
    std::vector<std::string> lines(rows());
    if (pixels_.empty()) {
        for (int row = 0; row < rows(); ++row)
            for (int column = 0; column < kTextColumns; ++column) lines[row] += textMemory_[cellOffset(column, row)];
    } else {
        lines = graphicsLines();
    }
    std::string text;
    for (std::string& line : lines) {
        std::ranges::replace(line, '\0', ' ');
        text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

}  // namespace pc
