#include "QMT/boards/format/format_tests.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "ctrl.h"

namespace {

struct REGDATA {
    std::string_view name;
    UINT32 address;  // the driver's register number
};

constexpr REGDATA kReadOnly[] = {
    {"Version", 0},
    {"Packet number", 1},
    {" ", 2},
    {" ", 3},
    {" ", 4},
    {"Status", 5},
    {"Sync", 6},
    {"Brightness left", 7},
    {"Brightness right", 8},
    {"Joystick 1 X", 9},
    {"Joystick 1 Y", 10},
    {"Joystick 2 X", 11},
    {"Joystick 2 Y", 12},
    {"Glove 1", 13},
    {"Glove 2", 14},
    {"Glove 3", 15},
    {"Glove 4", 16},
    {"Configuration status", 17},
    {"Switch status", 18},
    {"Console status", 19},
    {"Mic peak", 20},
    {"Security", 21},
    {"Backlight status", 22},
};

constexpr REGDATA kReadWrite[] = {
    {"Command / status", 23},  {"Sync", 24},         {"Format D command", 25},   {"Open collector control", 26},
    {"Effects control", 27},   {"Lamp control", 28}, {"Lamp flash control", 29}, {"Misc. control", 30},
    {"Backlight control", 31},
};

constexpr KeyHint kHints[] = {
    {264, 384, "PgUp", "Previous board"},
    {440, 384, "PgDn", "Next board"},
    {128, 400, kUpDownText, "Select current register"},
    {128, 416, "0 - 9, a - f", "Set current value"},
    {128, 432, "RETURN", "Write current value to register"},
};

constexpr INT32 kColumnRows = 18, kColumnWidth = 320;
constexpr INT32 kKeysPerRefresh = 11;
constexpr std::string_view kHexDigits = "0123456789abcdef";

constexpr INT32 readOnlyX(INT32 row) { return kColumnWidth * (row / kColumnRows); }
constexpr INT32 readOnlyY(INT32 row) { return 64 + SCR_CharY * (row % kColumnRows); }
constexpr INT32 readWriteY(INT32 row) { return 208 + SCR_CharY * row; }

constexpr bool leavesBoard(QrcKeyCode key) { return key == ESC || key == PGUP || key == PGDN; }

constexpr std::string_view titleFor(UINT32 formatType) {
    switch (formatType) {
        case CTRL_FORMAT_CARD: return "TEST REGISTERS - FORMAT CARD";
        case CTRL_NO_FORMAT: return "TEST REGISTERS - NO FORMAT HARDWARE";
        default: return "TEST REGISTERS";
    }
}

void setup_test_register_screen(INT32 board, UINT32 formatType) {
    setupScreen(titleFor(formatType));
    SCR_PrintAt(24, 384, ink::kText, "Board %ld", board + 1);
    displayKeys(kHints);
    SCR_PrintAt(440, 416, ink::kLabel, "Current value");
}

void drawNames() {
    for (INT32 row = 0; row < std::ssize(kReadOnly); ++row)
        SCR_PrintAt(readOnlyX(row), readOnlyY(row), ink::kText, "%s", kReadOnly[row].name);
    for (INT32 row = 0; row < std::ssize(kReadWrite); ++row)
        SCR_PrintAt(kColumnWidth, readWriteY(row), ink::kText, "%s", kReadWrite[row].name);
}

struct RegisterEditor {
    INT32 board;
    INT32 current = 0;
    UINT8 typed = 0;  // the last two digits

    void draw() const {
        for (INT32 row = 0; row < std::ssize(kReadOnly); ++row) {
            const UINT8 value = readRegister(board, kReadOnly[row].address);
            SCR_PrintAt(readOnlyX(row) + 200, readOnlyY(row), ink::kText, "%2lx", value);
        }
        for (INT32 row = 0; row < std::ssize(kReadWrite); ++row) {
            const UINT8 value = readRegister(board, kReadWrite[row].address);
            SCR_PrintAt(536, readWriteY(row), ink::highlighted(row == current), "%2lx", value);
        }
        SCR_PrintAt(560, 416, ink::kText, "%02lx", typed);
    }

    void take(QrcKeyCode key) {
        if (key == RETURN)
            CTRLI_FCD_WriteRegister(board, kReadWrite[current].address, typed);
        else if (key == UP_ARROW || key == DOWN_ARROW)
            current = stepWithin(current, key, std::ssize(kReadWrite));
        else if (const auto digit = std::ranges::find(kHexDigits, key); digit != kHexDigits.end())
            typed = static_cast<UINT8>(typed << 4 | (digit - kHexDigits.begin()));
    }
};

// These two return the key that left the board.

QmtKey FCD_testRegisters(INT32 board) {
    drawNames();
    for (RegisterEditor editor{board};;) {
        editor.draw();
        QmtKey key;
        for (INT32 taken = 0; taken < kKeysPerRefresh && key.getKey(); ++taken) {
            if (leavesBoard(key.value())) return key;
            editor.take(key.value());
        }
    }
}

QmtKey NOF_testRegisters() {
    SCR_PrintAt(kCentred, 176, ink::kError, "This option only available for the");
    SCR_PrintAt(kCentred, 192, ink::kError, "format card.");
    QmtKey key;
    while (!leavesBoard(key.value())) key.waitForKey();
    return key;
}

}  // namespace

UINT8 readRegister(INT32 slot, UINT32 number) {
    return static_cast<UINT8>(std::max(CTRLI_FCD_ReadRegister(slot, number), 0));
}

void testRegisters() {
    if (checkLibrariesAvailable("TEST REGISTERS", CtrlLibrary) != 0) return;
    const CTRLCONFIG config = configOf(CTRL_GetConfig);
    for (INT32 board = 0;;) {
        const UINT32 formatType = config.cardConfig[board].formatType;
        setup_test_register_screen(board, formatType);
        const QmtKey key = formatType == CTRL_FORMAT_CARD ? FCD_testRegisters(board) : NOF_testRegisters();
        if (key == ESC) return;
        board = stepWithin(board, key.value(), CTRL_MAX_CARDS);
    }
}
