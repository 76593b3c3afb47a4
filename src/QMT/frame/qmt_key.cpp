#include "QMT/frame/qmt_key.h"

#include <algorithm>

#include "QMT/boards/board_tests.h"
#include "QMT/frame/key_log.h"
#include "QMT/frame/seconds.h"
#include "QMT/screen/rate_display.h"
#include "QMT/screen/screen.h"
#include "ctrl.h"
#include "pc/runtime.h"

namespace {

struct KEYMAP {
    QrcKeyCode keyValue;
    std::string_view keyText;
};

constexpr KEYMAP keyMap[] = {
    {RETURN, "RETURN"},
    {UP_ARROW, "UP_ARROW"},
    {DOWN_ARROW, "DOWN_ARROW"},
    {LEFT_ARROW, "LEFT_ARROW"},
    {RIGHT_ARROW, "RIGHT_ARROW"},
    {ESC, "ESC"},
    {F1, "F1"},
    {F2, "F2"},
    {F3, "F3"},
    {F4, "F4"},
    {F5, "F5"},
    {F6, "F6"},
    {F7, "F7"},
    {F8, "F8"},
    {F9, "F9"},
    {F10, "F10"},
    {F11, "F11"},
    {F12, "F12"},
    {PGUP, "PGUP"},
    {PGDN, "PGDN"},
    {INSERT, "INSERT"},
    {HOME, "HOME"},
    {END, "END"},
    {DELETE, "DELETE"},
};

constexpr QrcKeyCode specialKeyList[] = {
    BACKSPACE, RETURN, ESC, SPACE, F1,   F2,     F3,   F4,  F5,     F6,       F7,         F8,         F9,
    F10,       F11,    F12, PGUP,  PGDN, INSERT, HOME, END, DELETE, UP_ARROW, DOWN_ARROW, LEFT_ARROW, RIGHT_ARROW,
};

constexpr double kChanceOfNoKey = 0.7;
constexpr double kChanceOfSpecialKey = 0.2;
constexpr double kChanceOfModifier = 0.1;
constexpr int kCharacterCodes = 128;

VBOOL backlightsOn = FALSE;

bool happens(double chance) { return double(pc::rand()) / pc::kRandMax < chance; }

void doIdleWork() {
    QMT_NET_UpdateNetwork();
    QMT_CD_UpdateCDCheck();
    SCR_UpdateMessages();
    updateFrameRateDisplay();
}

void toggleBacklights() {
    backlightsOn = !backlightsOn;
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, backlightsOn ? kWorkingBrightness : 0);
}

void toggleRateDisplay() {
    if (frameRateDisplayed()) clearFrameRateDisplay();
    displayFrameRate(!frameRateDisplayed());
}

}  // namespace

VBOOL QmtKey::getKey() {
    doIdleWork();
    if (!nextKey()) {
        *this = NO_KEY;
        return FALSE;
    }
    if (vk_value == F4 && altPressed()) {
        toggleRateDisplay();
        *this = NO_KEY;
        return FALSE;
    }
    if (vk_value == SPACE) toggleBacklights();
    if (logKey) logKeyToFile();
    return TRUE;
}

VBOOL QmtKey::getKey(FLOAT32 timeoutSeconds) {
    const FLOAT64 deadline = processSeconds() + timeoutSeconds;
    while (!getKey()) {
        if (processSeconds() >= deadline) return FALSE;
    }
    return TRUE;
}

VBOOL QmtKey::waitForKey() {
    while (!getKey()) continue;
    return TRUE;
}

VBOOL QmtKey::nextKey() {
    const VBOOL struck = QrcKey::getKey();
    if (!generateRandomKeys) return struck;
    if (struck && vk_value == F5 && altPressed()) {
        generateRandomKeys = FALSE;
        return FALSE;
    }
    return randomKey();
}

VBOOL QmtKey::randomKey() {
    if (happens(kChanceOfNoKey)) return FALSE;
    const bool special = happens(kChanceOfSpecialKey);
    *this = special ? specialKeyList[pc::rand() % std::size(specialKeyList)] : pc::rand() % kCharacterCodes;
    for (const UINT32 modifier : {kShift, kAlt, kCtrl}) {
        if (happens(kChanceOfModifier)) vk_status |= modifier;
    }
    ++nRandomChars;
    return TRUE;
}

std::string QmtKey::keyToString() const {
    const auto named = std::ranges::find(keyMap, vk_value, &KEYMAP::keyValue);
    const bool printable = vk_value >= ' ' && vk_value <= '~';
    std::string text = named != std::end(keyMap) ? pc::format("[%s]", named->keyText)
                       : printable               ? pc::format("%c", vk_value)
                                                 : pc::format("[%ld]", vk_value);
    if (shiftPressed()) text += "[SHIFT]";
    if (altPressed()) text += "[ALT]";
    if (ctrlPressed()) text += "[CTRL]";
    return text;
}

void QmtKey::logKeyToFile() const { logStringToFile("%s\n", keyToString()); }

QrcKeyCode pollKey() {
    QmtKey key;
    key.getKey();
    return key.value();
}

QrcKeyCode awaitKey() {
    QmtKey key;
    key.waitForKey();
    return key.value();
}

void awaitEscape() {
    while (awaitKey() != ESC) continue;
}
