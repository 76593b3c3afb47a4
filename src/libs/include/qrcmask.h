// Walks a mask of players, sensors or cards:  for (const int player : qrc::bitsOf(players)) ...
#pragma once

#include <bit>

#include "qrctypes.h"

namespace qrc {

class SetBits {
public:
    constexpr explicit SetBits(UINT32 mask) : rest_(mask) {}

    constexpr SetBits begin() const { return *this; }
    constexpr SetBits end() const { return SetBits(0); }
    constexpr int operator*() const { return std::countr_zero(rest_); }
    constexpr void operator++() { rest_ &= rest_ - 1; }
    bool operator==(const SetBits&) const = default;

private:
    UINT32 rest_;
};

// The numbers of the set bits, lowest first.
constexpr SetBits bitsOf(UINT32 mask) { return SetBits(mask); }

// Where a bit's result goes among the packed results for a mask.
constexpr int slotOf(int bit, UINT32 mask) { return std::popcount(mask & ((1u << bit) - 1)); }

}  // namespace qrc
