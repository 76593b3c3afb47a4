#include <array>
#include <bit>

#include "ctrl.h"
#include "frame.h"

namespace {

struct Account {
    INT32 creditCount = 0;  // keyboard credits not yet used
    UINT32 creditMode = EXP_CREDIT_DEVICE;
    INT32 lastCredit = 0;
};

std::array<Account, kMaxPlayers> accounts;

// The lowest player's; null for an empty mask.
Account* accountOf(UINT32 players) { return players ? &accounts[std::countr_zero(players)] : nullptr; }

// The kind of credit that the next game would be paid with, or 0. Only the coin device is left to
// `tryCoin`, which looks for a coin or takes one.
INT32 nextCredit(UINT32 players, INT32 (*tryCoin)(UINT32)) {
    const Account* account = accountOf(players);
    if (!account) return 0;
    if (account->creditMode & EXP_CREDIT_CONTINUAL) return EXP_CREDIT_CONTINUAL;
    if (account->creditCount > 0) return EXP_CREDIT_KEYBOARD;
    if ((account->creditMode & EXP_CREDIT_DEVICE) && tryCoin(players) == TRUE) return EXP_CREDIT_DEVICE;
    return 0;
}

}  // namespace

void EXPI_ResetCredits() { accounts.fill({}); }

void EXPI_SetFreePlay(UINT32 players, bool on) {
    for (int i = 0; i < kMaxPlayers; ++i) {
        UINT32& mode = accounts[i].creditMode;
        if (players & maskOf(i)) mode = on ? mode | EXP_CREDIT_CONTINUAL : mode & ~EXP_CREDIT_CONTINUAL;
    }
}

void EXPI_AddKeyboardCredit(UINT32 players) {
    for (int i = 0; i < kMaxPlayers; ++i) {
        if (players & maskOf(i)) ++accounts[i].creditCount;
    }
}

INT32 EXPI_KeyboardCredits(int playerIndex) { return accounts[playerIndex].creditCount; }

VBOOL EXP_GetCredit(UINT32 players) { return nextCredit(players, CTRL_GetCredit) != 0; }

VBOOL EXP_RemoveCredit(UINT32 players) {
    const INT32 kind = nextCredit(players, CTRL_RemoveCredit);
    if (kind == 0) return FALSE;
    Account& account = *accountOf(players);
    if (kind == EXP_CREDIT_KEYBOARD) --account.creditCount;
    account.lastCredit = kind;
    return TRUE;
}

INT32 EXP_GetLastCredit(UINT32 players) { return players ? accountOf(players)->lastCredit : EXP_ERR_GENERAL; }

INT32 EXP_GetCreditMode(UINT32 players, UINT32* mode) {
    if (!players) return EXP_ERR_GENERAL;
    *mode = accountOf(players)->creditMode;
    return 0;
}

INT32 EXP_SetCreditMode(UINT32 players, UINT32 mode) {
    if (!players) return EXP_ERR_GENERAL;
    accountOf(players)->creditMode = mode;
    return 0;
}
