// One key press from the PC keyboard, with the shift state at the time.
#pragma once

#include <iosfwd>

#include "qrctypes.h"

// A character's own code, one of the names below, or NO_KEY (also for a key that has no code).
using QrcKeyCode = INT32;

enum : QrcKeyCode {
    NO_KEY = 0,
    BACKSPACE = 8,
    RETURN = 13,
    ESC = 27,
    SPACE = 32,
    F1 = 256,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PGUP,
    PGDN,
    INSERT,
    HOME,
    END,
    DELETE,
    UP_ARROW,
    DOWN_ARROW,
    LEFT_ARROW,
    RIGHT_ARROW,
};

class QrcKey {
public:
    // The bits of status(), which is the BIOS's extended shift word: either key of each pair.
    static constexpr UINT32 kShift = 0x0003;
    static constexpr UINT32 kCtrl = 0x0500;
    static constexpr UINT32 kAlt = 0x0A00;

    constexpr QrcKey(QrcKeyCode code = NO_KEY) : vk_value(code) {}
    constexpr QrcKey& operator=(QrcKeyCode code) { return *this = QrcKey(code); }

    constexpr QrcKeyCode value() const { return vk_value; }
    constexpr UINT32 status() const { return vk_status; }
    constexpr void setValue(QrcKeyCode code) { vk_value = code; }
    constexpr void setStatus(UINT32 status) { vk_status = status; }
    constexpr bool operator==(QrcKeyCode code) const { return vk_value == code; }

    constexpr VBOOL shiftPressed() const { return (vk_status & kShift) != 0; }
    constexpr VBOOL ctrlPressed() const { return (vk_status & kCtrl) != 0; }
    constexpr VBOOL altPressed() const { return (vk_status & kAlt) != 0; }

    // Takes a waiting key, if there is one. Never blocks.
    VBOOL getKey();
    VBOOL getKey(FLOAT32 timeoutSeconds);
    void waitForKey();

protected:
    QrcKeyCode vk_value;
    UINT32 vk_status = 0;
};

template <class Traits>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, const QrcKey& key) {
    return stream.put(static_cast<char>(key.value()));
}
