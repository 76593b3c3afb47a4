// The screen that every test draws on: the PC's 640x480 VGA picture, and its mirror on the graphics channels,
// so that the engineer can work from inside a headset. Positions are pixels, and corners are inclusive.
#pragma once

#include <string_view>

#include "exp_screen.h"
#include "pc/format.h"
#include "qrctypes.h"

inline constexpr UINT32 kColours = 16;

// Colours by what they mean. For text, EXP_Colour adds a paper colour.
namespace ink {
inline constexpr UINT32 kErase = EXP_BLACK;
inline constexpr UINT32 kLabel = EXP_GREEN;
inline constexpr UINT32 kGood = EXP_GREEN;
inline constexpr UINT32 kBad = EXP_RED;
inline constexpr UINT32 kDisabled = EXP_DARK_GREY;
inline constexpr UINT32 kPass = EXP_LIGHT_GREEN;
inline constexpr UINT32 kKey = EXP_LIGHT_CYAN;
inline constexpr UINT32 kError = EXP_LIGHT_RED;
inline constexpr UINT32 kCurrent = EXP_LIGHT_RED;
inline constexpr UINT32 kHeading = EXP_YELLOW;
inline constexpr UINT32 kText = EXP_WHITE;

constexpr UINT32 highlighted(bool current) { return current ? kCurrent : kText; }
}  // namespace ink

void SCR_OpenVGAScreen();
void SCR_CloseVGAScreen();

// These open and close the graphics library itself.
INT32 SCR_OpenPIXScreen();
void SCR_ClosePIXScreen();

// Chooses the channels that mirror the screen, and returns those that did. A test that draws on the channels
// itself passes 0, and the result afterwards.
UINT32 SCR_SetPIXChannels(UINT32 channels);

// Figures

void SCR_ClearScreen();
void SCR_Line(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);
void SCR_ThickLine(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);
void SCR_Rectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);
void SCR_FillRectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour);

// Text. x is its left edge, or one of these two; y is its top.

inline constexpr INT32 kCentred = EXP_CENTRED;
constexpr INT32 centredOn(INT32 x) { return -x; }

void SCRI_Print(INT32 x, INT32 y, UINT32 colour, std::string_view text);
void SCRI_PrintFromSheet(INT32 x, INT32 y, UINT32 colour, std::string_view text);
void SCRI_PostMessage(INT32 x, INT32 y, UINT32 colour, FLOAT32 seconds, std::string_view text);

// Reaches the VGA screen only while the experience frame is open.
template <class... Args>
void SCR_PrintAt(INT32 x, INT32 y, UINT32 colour, pc::Format<Args...> format, const Args&... arguments) {
    SCRI_Print(x, y, colour, pc::format(format, arguments...));
}

// The same without the experience frame, for the first 128 characters.
template <class... Args>
void SCR_PrintAt2(INT32 x, INT32 y, UINT32 colour, pc::Format<Args...> format, const Args&... arguments) {
    SCRI_PrintFromSheet(x, y, colour, pc::format(format, arguments...));
}

// A text that is erased after so many seconds, or by the next one.
template <class... Args>
void SCR_Message(INT32 x, INT32 y, UINT32 colour, FLOAT32 seconds, pc::Format<Args...> format,
                 const Args&... arguments) {
    SCRI_PostMessage(x, y, colour, seconds, pc::format(format, arguments...));
}

void SCR_ClearMessages();
void SCR_UpdateMessages();

// What every screen has

inline constexpr INT32 kFootY = SCR_Y - SCR_CharY;

// Clears the screen, and draws the header and the hints at the foot.
void setupScreen(std::string_view title);

// The key that later screens offer for "Exit"; empty for none.
void setExitKey(std::string_view key);

// A key's name to the left of x, and what it does to the right.
void displayKey(INT32 x, INT32 y, std::string_view key, std::string_view command);

inline constexpr CHAR kUpGlyph = 24, kDownGlyph = 25, kRightGlyph = 26, kLeftGlyph = 27;

inline constexpr UINT32 kUpKey = 1, kDownKey = 2, kLeftKey = 4, kRightKey = 8;
inline constexpr UINT32 kUpDownKeys = kUpKey | kDownKey;
inline constexpr UINT32 kLeftRightKeys = kLeftKey | kRightKey;
inline constexpr UINT32 kAllCursorKeys = kUpDownKeys | kLeftRightKeys;

// The same with arrows, which reach a row above and below y.
void displayCursorKey(INT32 x, INT32 y, UINT32 cursorKeys, std::string_view command);
