// The DOS console, and the BIOS keyboard behind it.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/format.h"

namespace pc {

// Standard output: the text appears at the cursor, and the screen scrolls.
void write(std::string_view text);

template <class... Args>
void print(Format<Args...> text, const Args&... arguments) {
    write(format(text, arguments...));
}

bool keyWaiting();

// Waits for a key and gives its character, without echo. A key that has none gives 0, and the next
// call its scan code.
std::uint8_t readRawKey();

struct Keystroke {
    std::uint8_t character = 0;  // 0 for none, kGreyKey for the separate cursor and editing keys
    std::uint8_t scanCode = 0;

    static constexpr std::uint8_t kGreyKey = 0xE0;
};

enum ShiftState : std::uint16_t {
    RightShiftDown = 0x0001,
    LeftShiftDown = 0x0002,
    CtrlDown = 0x0004,
    AltDown = 0x0008,
    LeftCtrlDown = 0x0100,
    LeftAltDown = 0x0200,
    RightCtrlDown = 0x0400,
    RightAltDown = 0x0800,
};

namespace bios {
Keystroke readKey();         // 16h function 10h; waits
std::uint16_t shiftState();  // 16h function 12h; as it was when the key last read was struck
}  // namespace bios

}  // namespace pc
