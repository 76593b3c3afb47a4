// What the hardware screens are made of: named values, the library's above a line and one card's below it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "qrctypes.h"

struct Field {
    std::string_view label;
    std::string value;
};

inline constexpr INT32 kFieldX = 64;
inline constexpr INT32 kLibraryY = 48;
inline constexpr INT32 kCardY = 176;

// One below the other, with the values `indent` to the right of the labels.
void drawFields(INT32 x, INT32 y, INT32 indent, std::initializer_list<Field> fields);

// The header and the line.
void setupHardwareScreen(std::string_view title);

// Shows the cards one at a time, with PgUp and PgDn, until ESC.
void browseCards(INT32 cards, void (*displayCard)(INT32 x, INT32 y, INT32 index));
