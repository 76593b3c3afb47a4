#include "pc/video.h"

#include <algorithm>

#include "pc/machine/machine.h"

namespace pc::bios {
namespace {

Vga& vga() { return spend(cost::kDosCall).vga; }

}  // namespace

void setVideoMode(VideoMode mode) { vga().setMode(mode); }
VideoMode videoMode() { return vga().mode(); }
void setVideoPage(int page) { vga().setPage(page); }

void setCursor(TextPosition position) {
    Vga& screen = vga();
    screen.cursor() = {std::clamp(position.column, 0, kTextColumns - 1),
                       std::clamp(position.row, 0, screen.rows() - 1)};
}

TextPosition cursor() { return vga().cursor(); }
void showCursor(bool visible) { vga().showCursor(visible); }
bool cursorVisible() { return vga().cursorVisible(); }
void setCursorShape(std::uint16_t lines) { vga().setCursorShape(lines); }
void clearText(std::uint8_t attribute) { vga().clearText(attribute); }
void teletype(std::string_view text, std::uint8_t attribute) { vga().teletype(text, attribute); }

void writeString(TextPosition position, std::string_view text, std::uint8_t attribute) {
    Vga& screen = vga();
    if (position.column < 0 || position.column >= kTextColumns || position.row < 0 || position.row >= screen.rows())
        return;
    screen.cursor() = position;
    screen.teletype(text, attribute);
}

}  // namespace pc::bios
