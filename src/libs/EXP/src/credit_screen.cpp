#include "ctrl.h"
#include "frame.h"

namespace {

constexpr int kPlayersShown = 2;

constexpr INT32 kTitleX = 8, kTitleY = 16;
constexpr INT32 kUpperRuleY = 40, kLowerRuleY = 440;
constexpr INT32 kHintX = 40, kHintY = 448;
constexpr INT32 kPlayerX = 32, kDetailX = 80;
constexpr INT32 kFirstPlayerY = 64, kPlayerSpacing = 96;

// Padded, like the other lines, so that each text covers the one before.
const CHAR* deviceText(UINT32 player, UINT32 mode) {
    if (!(mode & EXP_CREDIT_DEVICE)) return "Not checking credit device";
    return CTRL_GetCredit(player) == TRUE ? "Credit on credit device   " : "No credit on credit device";
}

void drawPlayer(int index) {
    UINT32 mode = 0;
    EXP_GetCreditMode(maskOf(index), &mode);
    const INT32 count = EXPI_KeyboardCredits(index);

    INT32 y = kFirstPlayerY + index * kPlayerSpacing;
    EXP_PrintAt(kPlayerX, y, EXP_WHITE, "Player %ld", index + 1);
    EXP_PrintAt(kDetailX, y += SCR_CharY, EXP_WHITE, "%-16s", mode & EXP_CREDIT_CONTINUAL ? "continual credit" : "");
    EXP_PrintAt(kDetailX, y += SCR_CharY, EXP_WHITE, "%ld keyboard credit%s   ", count, count == 1 ? "" : "s");
    EXP_PrintAt(kDetailX, y + SCR_CharY, EXP_WHITE, "%s", deviceText(maskOf(index), mode));
}

}  // namespace

void EXPI_InitCreditScreen() {
    EXP_ClearScreen();
    EXP_PrintAt(kTitleX, kTitleY, EXP_WHITE, "Credits");
    EXP_DrawRectangle(0, kUpperRuleY, SCR_X, kUpperRuleY, EXP_WHITE);
    EXP_DrawRectangle(0, kLowerRuleY, SCR_X, kLowerRuleY + 1, EXP_WHITE);
    EXP_DisplayKey(kHintX, kHintY, "F10", "Exit");
    EXPI_UpdateCreditScreen(NO_KEY);
}

bool EXPI_UpdateCreditScreen(QrcKey key) {
    for (int index = 0; index < kPlayersShown; ++index) drawPlayer(index);
    return key == F10;
}
