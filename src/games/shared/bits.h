// Counts the set bits of a mask, such as the graphics channels that a pod has.
#pragma once

#include <bit>

#include "qrctypes.h"

namespace games {

// Among bits 0 to lowBits - 1. One game counts all 32 bits of its masks, another only bits 0 to 30.
constexpr UINT8 BIT_count(UINT32 mask, int lowBits = 32) {
    const UINT32 counted = lowBits >= 32 ? mask : mask & ((UINT32{1} << lowBits) - 1);
    return static_cast<UINT8>(std::popcount(counted));
}

}  // namespace games
