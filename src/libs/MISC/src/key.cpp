#include "key.h"

#include <array>
#include <initializer_list>

#include "pc/console.h"
#include "pc/timing.h"

namespace {

using KeyMap = std::array<QrcKeyCode, 256>;

// `count` keys whose scan codes and key codes both run on from the first.
struct KeyRun {
    UINT8 scanCode;
    QrcKeyCode code;
    int count = 1;
};

consteval KeyMap keyMapOf(std::initializer_list<KeyRun> runs) {
    KeyMap map{};
    for (const KeyRun& run : runs) {
        for (int i = 0; i < run.count; ++i) map[run.scanCode + i] = run.code + i;
    }
    return map;
}

// clang-format off
// Keys that the BIOS reports with character 0.
constexpr KeyMap keyMap0 = keyMapOf({
    // alone         with Shift      with Ctrl       with Alt
    {0x3B, F1, 10},  {0x54, F1, 10}, {0x5E, F1, 10}, {0x68, F1, 10},
    {0x85, F11},     {0x87, F11},    {0x89, F11},    {0x8B, F11},
    {0x86, F12},     {0x88, F12},                    {0x8C, F12},
    // with Alt
    {0x78, '1', 9},     {0x81, '0'},
    {0x97, HOME},       {0x98, UP_ARROW},    {0x99, PGUP},
    {0x9B, LEFT_ARROW}, {0x9D, RIGHT_ARROW},
    {0x9F, END},        {0xA0, DOWN_ARROW},  {0xA1, PGDN},
    {0xA2, INSERT},     {0xA3, DELETE},
});

// The separate cursor and editing keys, which it reports with character 0xE0.
constexpr KeyMap keyMap224 = keyMapOf({
    // alone             with Ctrl
    {0x47, HOME},        {0x77, HOME},
    {0x48, UP_ARROW},    {0x8D, UP_ARROW},
    {0x49, PGUP},        {0x84, PGUP},
    {0x4B, LEFT_ARROW},  {0x73, LEFT_ARROW},
    {0x4D, RIGHT_ARROW}, {0x74, RIGHT_ARROW},
    {0x4F, END},         {0x75, END},
    {0x50, DOWN_ARROW},  {0x91, DOWN_ARROW},
    {0x51, PGDN},        {0x76, PGDN},
    {0x52, INSERT},      {0x92, INSERT},
    {0x53, DELETE},      {0x93, DELETE},
});
// clang-format on

QrcKeyCode codeOf(pc::Keystroke stroke) {
    switch (stroke.character) {
        case 0: return keyMap0[stroke.scanCode];
        case pc::Keystroke::kGreyKey: return keyMap224[stroke.scanCode];
        default: return stroke.character;
    }
}

}  // namespace

VBOOL QrcKey::getKey() {
    vk_value = NO_KEY;
    if (!pc::keyWaiting()) return FALSE;
    vk_value = codeOf(pc::bios::readKey());
    vk_status = pc::bios::shiftState();
    return TRUE;
}

VBOOL QrcKey::getKey(FLOAT32 timeoutSeconds) {
    const auto limit = pc::processClock() + static_cast<std::int64_t>(timeoutSeconds * pc::kClockTicksPerSecond);
    while (pc::processClock() < limit) {
        if (getKey()) return TRUE;
    }
    return FALSE;
}

void QrcKey::waitForKey() {
    while (!getKey()) continue;
}
