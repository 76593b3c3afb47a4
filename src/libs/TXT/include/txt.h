// Text, boxes and borders written straight into the colour text memory. Columns and rows count from 0.
// Nothing scrolls: a long text runs on into the next row, and what falls off the page is lost.
#pragma once

#include <string_view>

#include "pc/format.h"
#include "qrctypes.h"

inline constexpr UINT32 TXT_COLUMNS = 80;
inline constexpr UINT32 TXT_ROWS = 50;

enum : UINT32 { TXT_MODE_80X50, TXT_MODE_80X25 };

enum : UINT32 { TXT_BORDER_SINGLE, TXT_BORDER_PLAIN, TXT_BORDER_DOUBLE };
// With TXT_JOIN, a border makes tees and crosses where it meets another of its style.
enum : UINT32 { TXT_NO_JOIN = 0, TXT_JOIN = 0x80 };

enum TXTCOLOUR : UINT32 {
    TXT_BLACK,
    TXT_BLUE,
    TXT_GREEN,
    TXT_CYAN,
    TXT_RED,
    TXT_MAGENTA,
    TXT_BROWN,
    TXT_LIGHT_GREY,
    TXT_DARK_GREY,
    TXT_LIGHT_BLUE,
    TXT_LIGHT_GREEN,
    TXT_LIGHT_CYAN,
    TXT_LIGHT_RED,
    TXT_LIGHT_MAGENTA,
    TXT_YELLOW,
    TXT_WHITE,
};
inline constexpr UINT32 TXT_BLINK = 0x80;

// Only the first eight colours can be a background.
constexpr UINT32 TXT_Attr(UINT32 foreground, UINT32 background = TXT_BLACK) {
    return (background & 0x7) << 4 | (foreground & 0xF);
}

void TXT_SetMode(UINT32 mode);
void TXT_SetAttr(UINT32 attribute);
void TXT_SetScreenPos(UINT32 column, UINT32 row);

void TXT_ClearBox(UINT32 column, UINT32 row, UINT32 width, UINT32 height);
void TXT_ClearScreen();
// A border one cell high or wide is a plain line.
void TXT_DrawBorder(UINT32 column, UINT32 row, UINT32 width, UINT32 height, UINT32 style, UINT32 join);

void TXT_SetDOSCursorPos(UINT8 column, UINT8 row);
void TXT_EnableDOSCursor();  // as a block

// A text is cut at 255 characters; control characters show as their glyphs.
void TXTI_Write(std::string_view text);
void TXTI_WriteCentred(UINT32 row, std::string_view text);

template <class... Args>
void TXT_PrintString(pc::Format<Args...> format, const Args&... arguments) {
    TXTI_Write(pc::format(format, arguments...));
}

template <class... Args>
void TXT_PrintAt(UINT32 column, UINT32 row, pc::Format<Args...> format, const Args&... arguments) {
    TXT_SetScreenPos(column, row);
    TXTI_Write(pc::format(format, arguments...));
}

template <class... Args>
void TXT_PrintCentreString(UINT32 row, pc::Format<Args...> format, const Args&... arguments) {
    TXTI_WriteCentred(row, pc::format(format, arguments...));
}
