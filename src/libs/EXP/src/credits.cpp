#include <algorithm>
#include <bit>

#include "frame.h"
#include "qrcmask.h"

namespace {

INT32 EXPI_creditCount[CTRL_MAX_PLAYERS];  // keyboard credits not yet used
UINT32 EXPI_creditMode[CTRL_MAX_PLAYERS];
UINT8 EXPI_lastCredit[CTRL_MAX_PLAYERS];

// The lowest player's index; -1 for an empty mask.
int EXPI_Code2Index(UINT32 players) { return players ? std::countr_zero(players) : -1; }

// The kind of credit that the next game would be paid with, or 0. Only the coin device is left to
// `tryCoin`, which looks for a coin or takes one.
INT32 nextCredit(UINT32 players, INT32 (*tryCoin)(UINT32)) {
    const int player = EXPI_Code2Index(players);
    if (player < 0) return 0;
    if (EXPI_creditMode[player] & EXP_CREDIT_CONTINUAL) return EXP_CREDIT_CONTINUAL;
    if (EXPI_creditCount[player] > 0) return EXP_CREDIT_KEYBOARD;
    if ((EXPI_creditMode[player] & EXP_CREDIT_DEVICE) && tryCoin(players) == TRUE) return EXP_CREDIT_DEVICE;
    return 0;
}

}  // namespace

void EXPI_ResetCredits() {
    std::ranges::fill(EXPI_creditCount, 0);
    std::ranges::fill(EXPI_creditMode, EXP_CREDIT_DEVICE);
    std::ranges::fill(EXPI_lastCredit, 0);
}

void EXPI_SetFreePlay(UINT32 players, bool on) {
    for (const int player : qrc::bitsOf(players)) {
        UINT32& mode = EXPI_creditMode[player];
        mode = on ? mode | EXP_CREDIT_CONTINUAL : mode & ~EXP_CREDIT_CONTINUAL;
    }
}

void EXPI_AddKeyboardCredit(UINT32 players) {
    for (const int player : qrc::bitsOf(players)) ++EXPI_creditCount[player];
}

INT32 EXPI_KeyboardCredits(int playerIndex) { return EXPI_creditCount[playerIndex]; }

VBOOL EXP_GetCredit(UINT32 players) { return nextCredit(players, CTRL_GetCredit) != 0; }

VBOOL EXP_RemoveCredit(UINT32 players) {
    const INT32 kind = nextCredit(players, CTRL_RemoveCredit);
    if (kind == 0) return FALSE;
    const int player = EXPI_Code2Index(players);
    if (kind == EXP_CREDIT_KEYBOARD) --EXPI_creditCount[player];
    EXPI_lastCredit[player] = kind;
    return TRUE;
}

INT32 EXP_GetLastCredit(UINT32 players) {
    if (!players) return EXP_ERR_GENERAL;
    return EXPI_lastCredit[EXPI_Code2Index(players)];
}

INT32 EXP_GetCreditMode(UINT32 players, UINT32* mode) {
    if (!players) return EXP_ERR_GENERAL;
    *mode = EXPI_creditMode[EXPI_Code2Index(players)];
    return 0;
}

INT32 EXP_SetCreditMode(UINT32 players, UINT32 mode) {
    if (!players) return EXP_ERR_GENERAL;
    EXPI_creditMode[EXPI_Code2Index(players)] = mode;
    return 0;
}
