#include "QMT/frame/values.h"

#include <algorithm>

std::string getText(INT32 value, std::span<const MAPTEXT> table) {
    std::string text = "Unknown";
    std::size_t width = text.size();
    for (const MAPTEXT& row : table) {
        width = std::max(width, row.text.size());
        if (row.value == value) text = row.text;
    }
    text.resize(width, ' ');
    return text;
}
