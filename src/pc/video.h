// The BIOS video service, for the operator's VGA screen. Columns and rows count from 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

enum class VideoMode {
    Text80x25,        // mode 3, in which a program starts
    Text80x50,        // mode 3 on 400 lines with the 8x8 characters
    Graphics640x480,  // mode 18: 16 colours; its text is 80x30
};

struct TextPosition {
    int column = 0;
    int row = 0;
};

inline constexpr int kTextColumns = 80;
inline constexpr std::uint8_t kPlainAttribute = 0x07;
inline constexpr std::uint8_t kBlinkAttribute = 0x80;

namespace bios {

void setVideoMode(VideoMode mode);  // clears the screen and resets the palette
VideoMode videoMode();

// Page 0 or 1 becomes the one that is shown and that the console and the calls below write on.
void setVideoPage(int page);

void setCursor(TextPosition position);
TextPosition cursor();
void showCursor(bool visible);
bool cursorVisible();
void setCursorShape(std::uint16_t lines);  // the first and the last of eight scan lines, as 0x0607

void clearText(std::uint8_t attribute = kPlainAttribute);  // and takes the cursor home

// Writes at the cursor, obeying line ends, tabs and backspaces, and scrolls.
void teletype(std::string_view text, std::uint8_t attribute);

// Function 13h: the same from a position; what lies off the screen is lost.
void writeString(TextPosition position, std::string_view text, std::uint8_t attribute);

}  // namespace bios
}  // namespace pc
