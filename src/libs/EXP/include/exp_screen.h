// Drawing on the operator screen, in whichever mode the frame has opened it. Positions are pixels; on a
// text screen a cell counts as 8 by 16 of them. Nothing is drawn while the frame is closed.
#pragma once

#include <string_view>

#include "pc/format.h"
#include "qrctypes.h"

inline constexpr INT32 SCR_CharX = 8;
inline constexpr INT32 SCR_CharY = 16;
inline constexpr INT32 SCR_X = 640;
inline constexpr INT32 SCR_Y = 480;

enum EXPCOLOUR : UINT32 {
    EXP_BLACK,
    EXP_BLUE,
    EXP_GREEN,
    EXP_CYAN,
    EXP_RED,
    EXP_MAGENTA,
    EXP_ORANGE,
    EXP_LIGHT_GREY,
    EXP_DARK_GREY,
    EXP_LIGHT_BLUE,
    EXP_LIGHT_GREEN,
    EXP_LIGHT_CYAN,
    EXP_LIGHT_RED,
    EXP_LIGHT_MAGENTA,
    EXP_YELLOW,
    EXP_WHITE,
};

// A colour word has the ink in its low half and the paper in its high half.
inline constexpr UINT32 EXP_PAPER_SHIFT = 16;
inline constexpr UINT32 EXP_BLINK = 0x100;  // on a text screen only
constexpr UINT32 EXP_Colour(UINT32 ink, UINT32 paper = EXP_BLACK) { return paper << EXP_PAPER_SHIFT | ink; }

// As x, centres a text on the screen. Any other negative x centres it on -x.
inline constexpr INT32 EXP_CENTRED = -1;

void EXPI_PrintAt(INT32 x, INT32 y, UINT32 colour, std::string_view text);

template <class... Args>
void EXP_PrintAt(INT32 x, INT32 y, UINT32 colour, pc::Format<Args...> format, const Args&... arguments) {
    EXPI_PrintAt(x, y, colour, pc::format(format, arguments...));
}

void EXP_ClearScreen();
// On a text screen, only a border.
void EXP_FillRectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);
// An outline, or a line if it has no width or no height.
void EXP_DrawRectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);
// A key's name, highlighted, to the left of x, and what it does to the right.
void EXP_DisplayKey(INT32 x, INT32 y, const CHAR* key, const CHAR* text);
