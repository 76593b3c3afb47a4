#include "QMT/boards/board_tests.h"
#include "QMT/boards/format/format_tests.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "ctrl.h"

namespace {

constexpr INT32 kRows = 4;  // of lights, and of buttons
constexpr INT32 kNumberedColumns = 6;
constexpr std::string_view kLightStates[] = {" OFF ", "  ON  ", "FLASH"};

constexpr KeyHint kHints[] = {
    {320, 384, "F1", "Light off"},
    {320, 400, "F2", "Light on"},
    {320, 416, "F3", "Light flashing"},
};

constexpr INT32 columnX(INT32 column) { return centredOn(144 + 80 * column); }
constexpr INT32 lightY(INT32 light) { return 96 + 32 * light; }
constexpr INT32 buttonY(INT32 button) { return 240 + 32 * button; }

// Column c is always player c + 1, whichever players are active.
struct Cell {
    INT32 column = 0;
    INT32 light = 0;

    void set(UINT32 state) const { CTRL_SetLights(maskOf(column), maskOf(light), state); }
};

void drawLabels(INT32 columns) {
    if (columns > 0) {
        SCR_Line(128, 40, 80 * columns + 80, 40, ink::kText);
        SCR_PrintAt(centredOn(144 + 40 * (columns - 1)), 32, ink::kText, " PLAYERS ");
    }
    for (INT32 column = 0; column < std::min(columns, kNumberedColumns); ++column)
        SCR_PrintAt(columnX(column), 64, ink::kText, "%ld", column + 1);
    for (INT32 row = 0; row < kRows; ++row) {
        SCR_PrintAt(24, lightY(row), ink::kText, "Light %ld", row + 1);
        SCR_PrintAt(16, buttonY(row), ink::kText, "Button %ld", row + 1);
    }
    displayCursorKey(72, 400, kAllCursorKeys, "Select current light");
    displayKeys(kHints);
}

void drawColumn(INT32 column, Cell current) {
    UINT32 states[kRows] = {};
    UINT32 buttons = 0;
    CTRL_GetLights(maskOf(column), CTRL_ALL_LIGHTS, states);
    CTRL_GetButton(maskOf(column), &buttons);
    for (INT32 row = 0; row < kRows; ++row) {
        const UINT32 colour = ink::highlighted(column == current.column && row == current.light);
        SCR_PrintAt(columnX(column), lightY(row), colour, "%s", kLightStates[std::min(states[row], CTRL_FLASH)]);
        SCR_PrintAt(columnX(column), buttonY(row), ink::kText, "%s", buttons & maskOf(row) ? " ON " : "OFF");
    }
}

}  // namespace

void consoleLightsButtons() {
    if (!beginTest("TEST LIGHTS / BUTTONS", CtrlLibrary)) return;
    const INT32 columns = getFormatData()->nPlayers;
    drawLabels(columns);
    for (Cell current;;) {
        for (INT32 column = 0; column < columns; ++column) drawColumn(column, current);
        switch (const QrcKeyCode key = pollKey()) {
            case ESC: return;
            case F1: current.set(CTRL_OFF); break;
            case F2: current.set(CTRL_ON); break;
            case F3: current.set(CTRL_FLASH); break;
            case UP_ARROW:
            case DOWN_ARROW: current.light = stepWithin(current.light, key, kRows); break;
            case LEFT_ARROW:
            case RIGHT_ARROW: current.column = stepWithin(current.column, key, columns); break;
        }
    }
}
