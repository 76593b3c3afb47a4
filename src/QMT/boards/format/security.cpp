#include "QMT/boards/format/format_tests.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "ctrl.h"
#include "registers/format_card.h"

namespace {

namespace card = reg::format_card;

constexpr INT32 kVisibleSlots = 20;

constexpr KeyHint kHints[] = {
    {80, 384, "F1", "Siren on"},
    {80, 400, "F2", "Siren off"},
    {80, 416, "F3", "Test security function"},
};

bool hasCard(const CTRLCONFIG& config, INT32 slot) { return config.cardConfig[slot].formatType == CTRL_FORMAT_CARD; }

std::string plugsAndSiren(INT32 slot) {
    const UINT8 console = readRegister(slot, CTRL_REG_CONSOLE_STATUS);
    const UINT8 lamps = readRegister(slot, CTRL_REG_LAMPS);
    return pc::format("%12s %12s %12s", console & card::kJoystickPlugged ? "JOYSTICK" : "",
                      console & card::kHeadsetPlugged ? "GLOAMCAP" : "",
                      lamps & card::kSiren ? "SIREN ON" : "SIREN OFF");
}

void drawSlots(const CTRLCONFIG& config, INT32 first, INT32 current) {
    for (INT32 slot = first, y = 48; slot < first + kVisibleSlots; ++slot, y += SCR_CharY) {
        const UINT32 colour = ink::highlighted(slot == current);
        SCR_PrintAt(32, y, colour, "Player %ld  ", slot + 1);
        SCR_PrintAt(160, y, colour, "%-40s",
                    hasCard(config, slot) ? plugsAndSiren(slot) : "   No format card connected");
    }
}

void switchSiren(INT32 slot, bool on) {
    for (const UINT32 number : {CTRL_REG_LAMPS, CTRL_REG_LAMP_FLASH}) {
        const UINT8 lights = readRegister(slot, number) & ~card::kSiren;
        CTRLI_FCD_WriteRegister(slot, number, on ? lights | card::kSiren : lights);
    }
    CTRLI_FCD_WriteRegister(slot, CTRL_REG_COMMAND, card::LatchOutputs);
}

}  // namespace

void testSecurity() {
    if (!beginTest("TEST SECURITY", CtrlLibrary)) return;
    const CTRLCONFIG config = configOf(CTRL_GetConfig);
    displayKeys(kHints);
    displayCursorKey(400, 400, kUpDownKeys, "Select current player");
    for (INT32 first = 0, current = 0;;) {
        drawSlots(config, first, current);
        switch (const QrcKeyCode key = pollKey()) {
            case ESC: return;
            case F1:
            case F2:
                if (hasCard(config, current)) switchSiren(current, key == F1);
                break;
            case F3: CTRL_CheckSecurity(); break;
            case UP_ARROW:
            case DOWN_ARROW:
                current = stepWithin(current, key, CTRL_MAX_CARDS);
                first = std::clamp(first, current - kVisibleSlots + 1, current);
                break;
        }
    }
}
