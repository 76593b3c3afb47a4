#include "QMT/boards/audio/text_field.h"

#include <algorithm>

#include "QMT/screen/screen.h"

namespace {

constexpr QrcKeyCode kLastCharacter = 127;

constexpr bool endsInput(QrcKeyCode key) {
    return key == RETURN || key == ESC || (key >= F1 && key <= F10) || key == UP_ARROW || key == DOWN_ARROW;
}

bool mayBeTyped(QrcKeyCode key, std::string_view allowed) {
    return key >= SPACE && key <= kLastCharacter && (allowed.empty() || std::ranges::count(allowed, key) > 0);
}

}  // namespace

QmtKey input_buffer(std::string& text, INT32 x, INT32 y, UINT32 maxLength, std::string_view allowed, UINT32 position) {
    text = text.substr(0, maxLength);
    text.erase(text.find_last_not_of(' ') + 1);
    for (std::size_t cursor = position > text.size() ? text.size() : 0;;) {
        SCR_PrintAt(x, y, ink::kText, "%-*s", maxLength, text);
        QmtKey key;
        key.waitForKey();
        if (endsInput(key.value())) return key;

        if (key == BACKSPACE && cursor > 0)
            text.erase(--cursor, 1);
        else if (key == DELETE)
            text.erase(cursor, 1);
        else if (key == LEFT_ARROW && cursor > 0)
            --cursor;
        else if (key == RIGHT_ARROW && cursor < text.size())
            ++cursor;
        else if (mayBeTyped(key.value(), allowed) && cursor < maxLength)
            text.replace(cursor++, 1, 1, static_cast<CHAR>(key.value()));
    }
}
