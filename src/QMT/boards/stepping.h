// The keys that move a choice among players, cards or rows.
#pragma once

#include <algorithm>

#include "key.h"

// -1 for the keys that go back, 1 for those that go on.
constexpr INT32 stepOf(QrcKeyCode key) { return key == PGUP || key == UP_ARROW || key == LEFT_ARROW ? -1 : 1; }

// Stops at either end, and stays at 0 if there is nothing to choose from.
constexpr INT32 stepWithin(INT32 index, QrcKeyCode key, INT32 count) {
    return std::max(0, std::min(index + stepOf(key), count - 1));
}

// Comes round at either end.
constexpr INT32 stepAround(INT32 index, QrcKeyCode key, INT32 count) {
    return count > 0 ? (index + stepOf(key) + count) % count : 0;
}
