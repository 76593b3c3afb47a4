#include <algorithm>

#include "frame.h"
#include "pc/graphics.h"
#include "txt.h"
#include "vga_screen.h"

namespace {

enum class Surface { Closed, Vga, OwnText, ProgramsText };

constexpr std::size_t kLongestText = 999;
constexpr UINT32 kColourMask = 0xF;

Surface surface = Surface::Closed;

bool onText() { return surface == Surface::OwnText || surface == Surface::ProgramsText; }

UINT8 inkOf(UINT32 colour) { return colour & kColourMask; }
UINT8 paperOf(UINT32 colour) { return colour >> EXP_PAPER_SHIFT & kColourMask; }

void setTextColour(UINT32 colour) {
    TXT_SetAttr(TXT_Attr(inkOf(colour), paperOf(colour)) | (colour & EXP_BLINK ? TXT_BLINK : 0));
}

INT32 widthOf(std::string_view text) { return static_cast<INT32>(text.size()) * SCR_CharX; }

void printCells(INT32 column, INT32 row, UINT32 colour, std::string_view text) {
    if (row < 0 || row >= INT32{TXT_ROWS} || column >= INT32{TXT_COLUMNS}) return;
    if (column < 0) text.remove_prefix(std::min<std::size_t>(-column, text.size()));
    setTextColour(colour);
    TXT_PrintAt(std::max(column, 0), row, "%s", text);
}

// Here a negative x is simply off the left edge.
void printFrom(INT32 x, INT32 y, UINT32 colour, std::string_view text) {
    if (surface == Surface::Vga) vga::print(x, y, inkOf(colour), paperOf(colour), text);
    if (onText()) printCells(x / SCR_CharX, y / SCR_CharY, colour, text);
}

// The corners are in order.
void drawTextBorder(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    setTextColour(colour);
    TXT_DrawBorder(x1 / SCR_CharX, y1 / SCR_CharY, std::max((x2 - x1) / SCR_CharX, 1), (y2 - y1) / SCR_CharY + 1,
                   TXT_BORDER_SINGLE, TXT_NO_JOIN);
}

void drawTextLine(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    constexpr std::string_view kVertical = "\xB3", kHorizontal = "\xC4";  // the text screen's single lines
    const std::string_view line = x1 == x2 ? kVertical : kHorizontal;
    for (INT32 row = y1 / SCR_CharY; row <= y2 / SCR_CharY; ++row) {
        for (INT32 column = x1 / SCR_CharX; column <= x2 / SCR_CharX; ++column) printCells(column, row, colour, line);
    }
}

void order(INT32& low, INT32& high) {
    if (low > high) std::swap(low, high);
}

}  // namespace

INT32 EXPI_OpenScreen(UINT32 screenMode) {
    if (surface == Surface::Vga) EXPI_CloseScreen();
    switch (screenMode) {
        case EXP_SCREEN_VGA: surface = vga::open() ? Surface::Vga : Surface::Closed; break;
        case EXP_SCREEN_TEXT:
            TXT_SetMode(TXT_MODE_80X50);
            surface = Surface::OwnText;
            break;
        default: surface = Surface::ProgramsText;
    }
    return surface == Surface::Closed ? EXP_ERR_VIDEO : 0;
}

void EXPI_CloseScreen() {
    if (surface == Surface::Vga) vga::close();
    if (surface == Surface::OwnText) TXT_SetMode(TXT_MODE_80X50);
    surface = Surface::Closed;
}

void EXPI_PrintAt(INT32 x, INT32 y, UINT32 colour, std::string_view text) {
    text = text.substr(0, kLongestText);
    if (text.empty()) return;
    if (x < 0) x = (x == EXP_CENTRED ? SCR_X / 2 : -x) - widthOf(text) / 2;
    printFrom(x, y, colour, text);
}

void EXP_ClearScreen() {
    if (surface == Surface::Vga) pc::graphics::clear();
    if (onText()) TXT_ClearScreen();
}

void EXP_FillRectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    order(x1, x2);
    order(y1, y2);
    if (surface == Surface::Vga) pc::graphics::fillRectangle(x1, y1, x2, y2, inkOf(colour));
    if (onText()) drawTextBorder(x1, y1, x2, y2, colour);
}

void EXP_DrawRectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    order(x1, x2);
    order(y1, y2);
    if (surface == Surface::Vga) pc::graphics::rectangle(x1, y1, x2, y2, inkOf(colour));
    if (!onText()) return;
    if (x1 == x2 || y1 == y2) {
        drawTextLine(x1, y1, x2, y2, colour);
    } else {
        drawTextBorder(x1, y1, x2, y2, colour);
    }
}

void EXP_DisplayKey(INT32 x, INT32 y, const CHAR* key, const CHAR* text) {
    printFrom(x - SCR_CharX - widthOf(key), y, EXP_Colour(EXP_BLACK, EXP_WHITE), key);
    printFrom(x + SCR_CharX, y, EXP_WHITE, text);
}
