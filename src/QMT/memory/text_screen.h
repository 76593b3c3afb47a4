// What the memory tests show on the text screen: coloured lines, and a box with a progress bar.
#pragma once

#include <string_view>

#include "qrctypes.h"

// The text screen's own colours.
enum TextColour : UINT8 { Black = 0, Blue = 1, Red = 4, LightGreen = 10, LightRed = 12, Yellow = 14, White = 15 };

void colourPrint(INT16 x, INT16 y, TextColour foreground, TextColour background, bool flashing, std::string_view text);

inline void printPlain(INT16 x, INT16 y, TextColour colour, std::string_view text) {
    colourPrint(x, y, colour, Black, false, text);
}

void drawTestBox();
void eraseTestBox();

// The box's first and last lines of text: what is being done, and to what.
void showStage(std::string_view text);
void showSubject(std::string_view text);

void clearPercentageBar();
void displayPercentageBar(INT32 percentage);
