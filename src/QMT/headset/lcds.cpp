// The headset test: test pictures on the channels, and each player's backlight under the engineer's keys.
#include <algorithm>

#include "QMT/boards/board_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/headset/headset_loan.h"
#include "QMT/headset/test_cards.h"
#include "QMT/screen/screen.h"
#include "QMT/screen/scroll_list.h"
#include "QMT/tracker/tracker_tests.h"

namespace {

constexpr std::string_view kTitle = "TEST GLOAMCAP";
constexpr INT32 kBitmapSlots = 5, kPlayerSlots = 9;
constexpr INT32 kPlayerX = centredOn(72), kBrightnessX = centredOn(192);
constexpr INT32 kFullBrightness = 255, kHalfBrightness = 128;

void drawFixedText() {
    setupScreen(kTitle);
    SCR_PrintAt(kPlayerX, 32, ink::kText, "Player");
    SCR_PrintAt(kBrightnessX, 32, ink::kText, "Gloamcap brightness");
    SCR_PrintAt(kCentred, 224, ink::kText, "Select a bitmap from the list below");
    displayKey(96, 352, "PgUp | PgDn", "Select current player");
    displayCursorKey(72, 400, kUpDownKeys, "Select bitmap");
    displayKey(72, 432, "+ -", "Change gloamcap brightness");
    displayKey(320, 352, "F1", "Set full brightness");
    displayKey(320, 368, "F2", "Set half brightness");
    displayKey(320, 384, "F3", "Set zero brightness");
}

class HeadsetScreen {
public:
    explicit HeadsetScreen(const TestCards& cards);
    void run();

private:
    void obey(QrcKeyCode key);
    void moveBitmap(INT32 by);
    UINT32 selectedPlayer() const {
        return players_.nPlayers > 0 ? players_.playerList[playerList_.currentElement()] : 0;
    }
    void setBrightness(INT32 level);
    void redrawBitmapList(UINT32 bitmapIndex, UINT32 slotIndex, VBOOL highlight) const;
    void redrawPlayerList(UINT32 plIndex, UINT32 slotIndex, VBOOL highlight) const;

    const TestCards& cards_;
    const QMT_FORMAT_DATA& players_ = *getFormatData();
    ScrollList bitmapList_, playerList_;
};

HeadsetScreen::HeadsetScreen(const TestCards& cards) : cards_(cards) {
    bitmapList_.setNSlots(kBitmapSlots);
    bitmapList_.setNElements(cards.entries().size());
    bitmapList_.setRedrawFunction(std::bind_front(&HeadsetScreen::redrawBitmapList, this));
    playerList_.setNSlots(kPlayerSlots);
    playerList_.setNElements(players_.nPlayers);
    playerList_.setRedrawFunction(std::bind_front(&HeadsetScreen::redrawPlayerList, this));
}

void HeadsetScreen::run() {
    drawFixedText();
    if (!cards_.entries().empty()) cards_.displayBitmap(0);
    for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
        obey(key);
        bitmapList_.redraw();
        playerList_.redraw();
    }
}

void HeadsetScreen::obey(QrcKeyCode key) {
    switch (key) {
        case F1: setBrightness(kFullBrightness); break;
        case F2: setBrightness(kHalfBrightness); break;
        case F3: setBrightness(0); break;
        case '+':
        case '=': setBrightness(brightnessOf(selectedPlayer()) + 1); break;
        case '-':
        case '_': setBrightness(brightnessOf(selectedPlayer()) - 1); break;
        case SPACE: playerList_.updateAllSlots(); break;  // reading that key has switched every backlight
        case PGUP: playerList_.moveCurrentElement(-1); break;
        case PGDN: playerList_.moveCurrentElement(1); break;
        case UP_ARROW: moveBitmap(-1); break;
        case DOWN_ARROW: moveBitmap(1); break;
    }
}

void HeadsetScreen::moveBitmap(INT32 by) {
    const UINT32 shown = bitmapList_.currentElement();
    bitmapList_.moveCurrentElement(by);
    if (bitmapList_.currentElement() != shown) cards_.displayBitmap(bitmapList_.currentElement());
}

void HeadsetScreen::setBrightness(INT32 level) {
    CTRL_SetGloamcapBrightness(selectedPlayer(), std::clamp(level, 0, kFullBrightness));
    playerList_.updateElement(playerList_.currentElement());
}

void HeadsetScreen::redrawBitmapList(UINT32 bitmapIndex, UINT32 slotIndex, VBOOL highlight) const {
    const TestCards::Entry& entry = cards_.entries()[bitmapIndex];
    const INT32 y = 256 + slotIndex * SCR_CharY;
    SCR_FillRectangle(8, y, SCR_X - 1, y + SCR_CharY - 1, ink::kErase);
    SCR_PrintAt(8, y, ink::highlighted(highlight), "%s", entry.name);
    SCR_PrintAt(304, y, ink::highlighted(highlight), "%s", entry.description);
}

void HeadsetScreen::redrawPlayerList(UINT32 plIndex, UINT32 slotIndex, VBOOL highlight) const {
    const INT32 y = 64 + slotIndex * SCR_CharY;
    SCR_PrintAt(kPlayerX, y, ink::highlighted(highlight), "  %ld  ", plIndex + 1);
    SCR_PrintAt(kBrightnessX, y, ink::highlighted(highlight), "  %ld  ", brightnessOf(players_.playerList[plIndex]));
}

void showTestCards() {
    const HeadsetLoan loan;
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, kWorkingBrightness);
    TestCards cards;
    if (cards.loadBitmaps() == 0) HeadsetScreen(cards).run();
}

}  // namespace

void testLcds() {
    if (!beginTest(kTitle, PixLibrary | CtrlLibrary)) return;
    SCR_PrintAt(kCentred, 128, ink::kText, "Reading the bitmaps.cfg file - please wait");
    showTestCards();

    // Starting the boards afresh drops the pictures.
    SCR_ClearScreen();
    SCR_ClosePIXScreen();
    SCR_OpenPIXScreen();
}
