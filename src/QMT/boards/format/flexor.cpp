#include "QMT/boards/board_tests.h"
#include "QMT/boards/format/format_tests.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "QMT/screen/screen.h"
#include "ctrl.h"

namespace {

constexpr std::string_view kTitle = "TEST FLEXOR";
constexpr UINT32 kFingers = std::size(CTRLFLEXORDATA{}.pad);
constexpr INT32 kReadingX = 200;

// A bar is a pixel for each step of the reading, in the colours of the bands that it reaches.
struct BARDATA {
    UINT8 limit;
    UINT32 colour;
};

constexpr BARDATA kBands[] = {{16, EXP_CYAN}, {208, EXP_RED}, {240, EXP_YELLOW}, {255, EXP_GREEN}};

struct Button {
    std::string_view name;
    UINT32 bit;
    INT32 y;
};

constexpr Button kButtons[] = {
    {"Left   Button", CTRL_FLEXOR_LEFT, 256},
    {"Centre Button", CTRL_FLEXOR_CENTRE, 288},
    {"Right  Button", CTRL_FLEXOR_RIGHT, 320},
};

constexpr UINT32 fingerRow(UINT32 finger) { return 6 + 2 * finger; }

void drawBar(UINT8 value, UINT32 row) {
    const INT32 top = row * SCR_CharY;
    INT32 start = 0;
    const auto fillUpTo = [&](INT32 end, UINT32 colour) {
        if (start <= end) SCR_FillRectangle(kReadingX + start, top, kReadingX + end, top + SCR_CharY - 1, colour);
        start = end + 1;
    };
    for (const BARDATA& band : kBands) fillUpTo(std::min(value, band.limit), band.colour);
    fillUpTo(UINT8_MAX, ink::kErase);
}

void drawLabels(INT32 index) {
    setupScreen(kTitle);
    SCR_PrintAt(kCentred, 64, ink::kHeading, "A green reading indicates successful operation");
    SCR_PrintAt(24, 384, ink::kText, "Flexor %ld", index + 1);
    displayKey(320, 368, "PgUp", "Previous flexor");
    displayKey(320, 384, "PgDn", "Next flexor");
    for (UINT32 finger = 0; finger < kFingers; ++finger)
        SCR_PrintAt(96, fingerRow(finger) * SCR_CharY, ink::kText, "Finger %ld - ", finger + 1);
    for (const Button& button : kButtons) SCR_PrintAt(56, button.y, ink::kText, "%s - ", button.name);
}

void drawReadings(INT32 index) {
    CTRLFLEXORDATA flexor{};
    CTRL_GetFlexor(maskOf(index), &flexor);
    for (UINT32 finger = 0; finger < kFingers; ++finger) drawBar(flexor.pad[finger], fingerRow(finger));
    for (const Button& button : kButtons) {
        const bool down = flexor.buttons & button.bit;
        SCR_PrintAt(kReadingX, button.y, down ? EXP_RED : ink::kText, "%s", down ? "ON " : "OFF");
    }
}

}  // namespace

void testFlexor() {
    if (checkLibrariesAvailable(kTitle, CtrlLibrary) != 0) return;
    INT32 index = 0;
    drawLabels(index);
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        if (key == PGUP || key == PGDN) {
            index = stepWithin(index, key, getFormatData()->nPlayers);
            drawLabels(index);
        }
        drawReadings(index);
    }
}
