#include "pc/machine/keyboard.h"

#include <algorithm>

#include "pc/text.h"

namespace pc {
namespace {

struct Modifier {
    std::string_view prefix;
    std::uint16_t state;
};

constexpr Modifier kModifiers[] = {
    {"shift+", LeftShiftDown},
    {"ctrl+", CtrlDown | LeftCtrlDown},
    {"alt+", AltDown | LeftAltDown},
};

struct NamedKey {
    std::string_view name;
    std::uint8_t character;
    std::uint8_t plain, shift, ctrl, alt;  // scan codes
};

constexpr std::uint8_t kGrey = Keystroke::kGreyKey;

// "+" and "-" are the keypad's, which give the same character with Shift or without.
constexpr NamedKey kNamedKeys[] = {
    {"ESC", '\x1B', 0x01, 0x01, 0x01, 0x01},   {"BACKSPACE", '\b', 0x0E, 0x0E, 0x0E, 0x0E},
    {"TAB", '\t', 0x0F, 0x0F, 0x94, 0xA5},     {"RETURN", '\r', 0x1C, 0x1C, 0x1C, 0x1C},
    {"ENTER", '\r', 0x1C, 0x1C, 0x1C, 0x1C},   {"SPACE", ' ', 0x39, 0x39, 0x39, 0x39},
    {"F1", 0, 0x3B, 0x54, 0x5E, 0x68},         {"F2", 0, 0x3C, 0x55, 0x5F, 0x69},
    {"F3", 0, 0x3D, 0x56, 0x60, 0x6A},         {"F4", 0, 0x3E, 0x57, 0x61, 0x6B},
    {"F5", 0, 0x3F, 0x58, 0x62, 0x6C},         {"F6", 0, 0x40, 0x59, 0x63, 0x6D},
    {"F7", 0, 0x41, 0x5A, 0x64, 0x6E},         {"F8", 0, 0x42, 0x5B, 0x65, 0x6F},
    {"F9", 0, 0x43, 0x5C, 0x66, 0x70},         {"F10", 0, 0x44, 0x5D, 0x67, 0x71},
    {"F11", 0, 0x85, 0x87, 0x89, 0x8B},        {"F12", 0, 0x86, 0x88, 0x8A, 0x8C},
    {"HOME", kGrey, 0x47, 0x47, 0x77, 0x97},   {"UP", kGrey, 0x48, 0x48, 0x8D, 0x98},
    {"PGUP", kGrey, 0x49, 0x49, 0x84, 0x99},   {"LEFT", kGrey, 0x4B, 0x4B, 0x73, 0x9B},
    {"RIGHT", kGrey, 0x4D, 0x4D, 0x74, 0x9D},  {"END", kGrey, 0x4F, 0x4F, 0x75, 0x9F},
    {"DOWN", kGrey, 0x50, 0x50, 0x91, 0xA0},   {"PGDN", kGrey, 0x51, 0x51, 0x76, 0xA1},
    {"INSERT", kGrey, 0x52, 0x52, 0x92, 0xA2}, {"DELETE", kGrey, 0x53, 0x53, 0x93, 0xA3},
    {"PLUS", '+', 0x4E, 0x4E, 0x90, 0x4E},     {"MINUS", '-', 0x4A, 0x4A, 0x8E, 0x4A},
};

struct KeyRow {
    std::uint8_t firstScanCode;
    std::string_view plain, shifted;
};

constexpr KeyRow kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

constexpr std::uint8_t kAltDigitRowScanCode = 0x78;
constexpr std::uint8_t kControlCodeBits = 0x1F;

KeyPress namedKeyPress(const NamedKey& key, std::uint16_t state) {
    if (state & AltDown) return {{std::uint8_t(key.character == ' ' ? ' ' : 0), key.alt}, state};
    return {{key.character, state & CtrlDown ? key.ctrl : state & LeftShiftDown ? key.shift : key.plain}, state};
}

std::optional<KeyPress> characterKeyPress(char c, std::uint16_t state) {
    for (const KeyRow& row : kRows) {
        const std::size_t column = std::min(row.plain.find(c), row.shifted.find(c));
        if (column == std::string_view::npos) continue;
        if (row.shifted[column] == c) state |= LeftShiftDown;
        Keystroke stroke{std::uint8_t((state & LeftShiftDown ? row.shifted : row.plain)[column]),
                         std::uint8_t(row.firstScanCode + column)};
        if (state & AltDown)
            stroke = {0, std::uint8_t(&row == kRows ? kAltDigitRowScanCode + column : stroke.scanCode)};
        else if (state & CtrlDown && toUpper(c) != toLower(c))
            stroke.character &= kControlCodeBits;
        return KeyPress{stroke, state};
    }
    return std::nullopt;
}

std::uint16_t takeModifiers(std::string_view& name) {
    for (const Modifier& modifier : kModifiers)
        if (startsWithIgnoringCase(name, modifier.prefix)) {
            name.remove_prefix(modifier.prefix.size());
            return modifier.state | takeModifiers(name);
        }
    return 0;
}

}  // namespace

std::optional<KeyPress> keyNamed(std::string_view name) {
    const std::uint16_t state = takeModifiers(name);
    const auto isCharacterOf = [&](const NamedKey& key) {
        return name.size() == 1 && key.character != 0 && key.character == name.front();
    };
    for (const NamedKey& key : kNamedKeys)
        if (equalsIgnoringCase(name, key.name) || equalsIgnoringCase(name, std::string(key.name) + "_ARROW") ||
            isCharacterOf(key))
            return namedKeyPress(key, state);
    return name.size() == 1 ? characterKeyPress(name.front(), state) : std::nullopt;
}

bool Keyboard::poll() {
    polled_ = true;
    return !buffer_.empty();
}

std::optional<Keystroke> Keyboard::take() {
    if (!poll()) return std::nullopt;
    const KeyPress key = buffer_.front();
    buffer_.pop_front();
    shiftState_ = key.shiftState;
    return key.stroke;
}

}  // namespace pc
