#include "ctrl.h"
#include "frame.h"
#include "pix.h"

namespace {

UINT32 currentPlayer = CTRL_ALL_PLAYERS;
bool settingVolumes = false;
bool viewingCredits = false;

void openCreditScreen() {
    viewingCredits = true;
    EXPI_InitCreditScreen();
}

void openVolumeScreen() {
    settingVolumes = true;
    EXP_InitVolumeScreen();
}

bool obey(QrcKey key) {
    switch (key.value()) {
        case F1:
        case F2:
        case F3:
        case F4: currentPlayer = maskOf(key.value() - F1); break;
        case F5: currentPlayer = CTRL_ALL_PLAYERS; break;
        case F6: CTRL_ForceButton(currentPlayer, CTRL_BUTTON1); break;
        case F7: CTRL_ForceButton(currentPlayer, CTRL_BUTTON2); break;
        case F9: EXPI_SetFreePlay(currentPlayer, !key.shiftPressed()); break;
        case F10: key.shiftPressed() ? openCreditScreen() : openVolumeScreen(); break;
        case 'c': EXPI_AddKeyboardCredit(currentPlayer); break;
        case 'm': PIX_RunDebugger(); break;
        case RETURN: CTRL_ForceJoystickButton(currentPlayer, CTRL_ALL_JOYSTICKS, CTRL_JOY_TRIGGER); break;
        case SPACE: CTRL_ForceJoystickButton(currentPlayer, CTRL_ALL_JOYSTICKS, CTRL_JOY_TOP); break;
        default: return false;
    }
    return true;
}

}  // namespace

void EXPI_ResetOperator() {
    currentPlayer = CTRL_ALL_PLAYERS;
    settingVolumes = false;
    viewingCredits = false;
}

void EXPI_RefreshOperatorScreen() {
    if (viewingCredits) EXPI_UpdateCreditScreen(NO_KEY);
}

// The volume screen keeps every key but the exit keys to itself; the credit screen only its F10.
VBOOL EXP_StandardKey(QrcKey key) {
    if (EXP_ExitKey(key)) {
        EXPI_RequestKeyExit();
    } else if (viewingCredits && EXPI_UpdateCreditScreen(key)) {
        viewingCredits = false;
    } else if (settingVolumes) {
        settingVolumes = !EXP_UpdateVolumeScreen(key);
    } else {
        return obey(key);
    }
    return TRUE;
}

UINT32 EXP_GetCurrentPlayer() { return currentPlayer; }

VBOOL EXP_UsingScreen() { return settingVolumes; }
