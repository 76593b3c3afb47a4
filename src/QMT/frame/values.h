// Turning the libraries' values into what a screen shows: names for codes, numbers for mask bits and back.
#pragma once

#include <bit>
#include <span>
#include <string>
#include <string_view>

#include "qrctypes.h"

struct MAPTEXT {
    INT32 value;
    std::string_view text;
};

// The value's text or "Unknown", padded to the table's widest so that it covers whichever was drawn before.
std::string getText(INT32 value, std::span<const MAPTEXT> table);

// The number of the lowest set bit, or -1.
constexpr INT32 code2Index(UINT32 code) { return code == 0 ? -1 : std::countr_zero(code); }

// The other way: the mask of player, card or channel `index`, from 0.
constexpr UINT32 maskOf(INT32 index) { return UINT32{1} << index; }

constexpr INT32 countBits32(UINT32 mask) { return std::popcount(mask); }
