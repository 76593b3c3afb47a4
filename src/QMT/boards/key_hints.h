// Screens with many keys list their hints in a table.
#pragma once

#include <span>
#include <string_view>

#include "QMT/screen/screen.h"

struct KeyHint {
    INT32 x, y;
    std::string_view key;
    std::string_view command;
};

// The two arrows side by side, for where there is no room to stack them.
inline constexpr CHAR kUpDownText[] = {kUpGlyph, ' ', kDownGlyph, '\0'};

inline void displayKeys(std::span<const KeyHint> hints) {
    for (const KeyHint& hint : hints) displayKey(hint.x, hint.y, hint.key, hint.command);
}
