// The terminal: each key goes to a tracker card as it is, and whatever the card sends is shown.
#include <algorithm>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"
#include "QMT/tracker/tracker_tests.h"

namespace {

// The text window, in character cells. Its cursor lasts from one visit to the next.
constexpr INT32 xmin = 0, xmax = 79, ymin = 3, ymax = 20;
INT32 xpos = 0, ypos = 0;

constexpr INT32 kPanelY = 368, kBaudBoxY = 144;
constexpr UINT32 kTypedInk = EXP_LIGHT_RED;
constexpr INT32 kBaudRates[] = {300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// The window doesn't scroll: when it is full, it is cleared and fills from the top again.
void placeCursor(CHAR c) {
    if (c == '\r' || c == '\n') xpos = xmin;
    if (c == '\n') ++ypos;
    ypos = std::max(ypos, ymin);
    if (xpos > xmax) {
        xpos = xmin;
        ++ypos;
    }
    if (ypos > ymax) {
        SCR_FillRectangle(xmin * SCR_CharX, ymin * SCR_CharY - 1, (xmax + 1) * SCR_CharX, (ymax + 1) * SCR_CharY - 1,
                          ink::kErase);
        ypos = ymin;
    }
}

template <class... Args>
void scrollText(UINT32 colour, pc::Format<Args...> format, const Args&... arguments) {
    for (const CHAR c : pc::format(format, arguments...)) {
        placeCursor(c);
        SCR_PrintAt(xpos++ * SCR_CharX, ypos * SCR_CharY, colour, "%c", c);
    }
}

void showByte(UINT32 colour, UINT8 byte) {
    if (byte == '\r' || byte == '\n' || (byte >= ' ' && byte <= '~'))
        scrollText(colour, "%c", byte);
    else
        scrollText(colour, "[%02x]", byte);
}

void showBoard(INT32 cardIndex) {
    displayTrackerCard(24, kPanelY, cardIndex);
    scrollText(ink::kHeading, "\n---------------- Board %ld ---------------\n", cardIndex + 1);
}

void receive(INT32 cardIndex) {
    UINT8 bytes[TRK_RAW_BYTES];
    const INT32 count = TRK_GetRawData(1u << cardIndex, sizeof bytes, bytes);
    for (INT32 i = 0; i < count; ++i) showByte(ink::kText, bytes[i]);
}

void send(INT32 cardIndex, UINT8 byte) {
    TRK_SendRawData(1u << cardIndex, 1, &byte);
    showByte(kTypedInk, byte);
    if (byte == '\r') showByte(kTypedInk, '\n');
}

void drawBaudBox() {
    INT32 y = kBaudBoxY;
    const auto line = [&y](const std::string& text) {
        SCR_PrintAt(kCentred, y, ink::kText, "%-30s", text);
        y += SCR_CharY;
    };
    line("");
    line("     Select new baud rate");
    line("");
    for (INT32 choice = 1; const INT32 rate : kBaudRates) line(pc::format("%11d%9d", choice++, rate));
    line("         ESC  Cancel");
    line("");
}

void changeBaudRate(INT32 cardIndex) {
    drawBaudBox();
    for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
        const INT32 choice = key - '1';
        if (choice < 0 || choice >= std::ssize(kBaudRates)) continue;
        // Not the menu's copy, which knows nothing of offsets that have been saved since it was taken.
        TRKCONFIG config = configOf(TRK_GetConfig);
        config.cardConfig[cardIndex].baudRate = kBaudRates[choice];
        TRK_UpdateConfig(&config);
        return;
    }
}

void drawKeys() {
    constexpr INT32 kKeysX = 496;
    displayKey(kKeysX, 368, "F1", "Change baud rate");
    displayKey(kKeysX, 384, "F2", "Change address");
    displayKey(kKeysX, 400, "PgUp", "Previous board");
    displayKey(kKeysX, 416, "PgDn", "Next board");
}

}  // namespace

void terminalEmulator() {
    if (checkLibrariesAvailable("TERMINAL EMULATOR", TrkLibrary) != 0) return;
    setupScreen("TERMINAL EMULATION");
    drawKeys();

    INT32 cardIndex = 0;
    showBoard(cardIndex);
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        switch (key) {
            case NO_KEY: break;
            case F1:
                changeBaudRate(cardIndex);
                showBoard(cardIndex);
                break;
            case PGUP:
                if (cardIndex > 0) showBoard(--cardIndex);
                break;
            case PGDN:
                if (cardIndex < TRK_MAX_CARDS - 1) showBoard(++cardIndex);
                break;
            default: send(cardIndex, static_cast<UINT8>(key));
        }
        receive(cardIndex);
    }
}
