// Masks as sets of small numbers.
#pragma once

#include <bit>
#include <string>

#include "qrcmask.h"

namespace pix {

inline constexpr UINT32 kMaskBits = 32;

constexpr UINT32 bit(UINT32 index) { return UINT32{1} << index; }
constexpr UINT32 lowestBit(UINT32 mask) { return mask & (0 - mask); }
constexpr bool hasAll(UINT32 mask, UINT32 wanted) { return (mask & wanted) == wanted; }

using qrc::bitsOf;

// The bits below `count` alone.
constexpr qrc::SetBits bitsOf(UINT32 mask, UINT32 count) {
    return bitsOf(count < kMaskBits ? mask & (bit(count) - 1) : mask);
}

// For listings: "O" for each set bit and "." for each clear one, from bit 0 up.
inline std::string marks(UINT32 mask, UINT32 count) {
    std::string text(count, '.');
    for (const UINT32 index : bitsOf(mask, count)) text[index] = 'O';
    return text;
}

}  // namespace pix
