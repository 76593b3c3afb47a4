#include "QMT/boards/board_tests.h"
#include "QMT/boards/format/format_tests.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "ctrl.h"

namespace {

constexpr INT32 kBlockRows = 16;

constexpr INT32 playerX(INT32 block) { return centredOn(72 + 240 * block); }
constexpr INT32 creditX(INT32 block) { return centredOn(192 + 240 * block); }

void drawLabels(INT32 players) {
    for (INT32 block = 0; block <= players / kBlockRows; ++block) {
        SCR_PrintAt(playerX(block), 48, ink::kText, "Player");
        SCR_PrintAt(creditX(block), 32, ink::kText, "Credit");
        SCR_PrintAt(creditX(block), 48, ink::kText, "available");
    }
    displayCursorKey(72, 400, kUpDownKeys, "Select current player");
    displayKey(72, 432, "RETURN", "Take credit from current player");
}

void drawPlayer(const QMT_FORMAT_DATA& data, INT32 position, bool current) {
    const INT32 block = position / kBlockRows;
    const INT32 y = 80 + SCR_CharY * (position % kBlockRows);
    const bool hasCredit = CTRL_GetCredit(data.playerList[position]) == 1;
    SCR_PrintAt(playerX(block), y, ink::highlighted(current), "%ld", data.playerIndexList[position] + 1);
    SCR_PrintAt(creditX(block), y, ink::highlighted(current), "%s", hasCredit ? "YES" : " NO ");
}

}  // namespace

void testCoinop() {
    if (!beginTest("TEST COINOP", CtrlLibrary)) return;
    const QMT_FORMAT_DATA& data = *getFormatData();
    const INT32 players = data.nPlayers;
    drawLabels(players);
    for (INT32 current = 0;;) {
        for (INT32 position = 0; position < players; ++position) drawPlayer(data, position, position == current);
        switch (const QrcKeyCode key = pollKey()) {
            case ESC: return;
            case RETURN: CTRL_RemoveCredit(data.playerList[current]); break;
            case UP_ARROW:
            case DOWN_ARROW: current = stepWithin(current, key, players); break;
        }
    }
}
