// The operator's keyboard and the BIOS's buffer behind it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "pc/console.h"

namespace pc {

struct KeyPress {
    Keystroke stroke;
    std::uint16_t shiftState = 0;
};

// "c", "C", "#", "F1", "ESC", "shift+ESC", "ctrl+alt+F5". The other names are RETURN (or ENTER), SPACE,
// TAB, BACKSPACE, UP, DOWN, LEFT, RIGHT (each also with _ARROW), HOME, END, PGUP, PGDN, INSERT, DELETE,
// and the keypad's PLUS and MINUS, which "+" and "-" also name.
std::optional<KeyPress> keyNamed(std::string_view name);

class Keyboard {
public:
    void press(KeyPress key) { buffer_.push_back(key); }

    bool poll();  // is a key waiting?
    std::optional<Keystroke> take();
    std::uint16_t shiftState() const { return shiftState_; }
    bool hasBeenPolled() const { return polled_; }

    std::optional<std::uint8_t> rawScanCode;  // the second half of a raw read

private:
    std::deque<KeyPress> buffer_;
    std::uint16_t shiftState_ = 0;
    bool polled_ = false;
};

}  // namespace pc
