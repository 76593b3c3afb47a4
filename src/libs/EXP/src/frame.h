// What the frame's modules need of one another.
#pragma once

#include "ctrl.h"
#include "exp.h"

constexpr UINT32 maskOf(int playerIndex) { return UINT32{1} << playerIndex; }

void EXPI_ResetCredits();
void EXPI_SetFreePlay(UINT32 players, bool on);
void EXPI_AddKeyboardCredit(UINT32 players);
INT32 EXPI_KeyboardCredits(int playerIndex);

void EXPI_ResetExit();
void EXPI_RequestKeyExit();
void EXPI_ExitWhenDiscRemoved();
void EXPI_WriteExitScript(std::string_view expCode);

void EXPI_ResetOperator();
void EXPI_RefreshOperatorScreen();

INT32 EXPI_OpenScreen(UINT32 screenMode);
void EXPI_CloseScreen();

void EXPI_InitCreditScreen();
// True when the key closes the screen.
bool EXPI_UpdateCreditScreen(QrcKey key);

void EXPI_LoadBacklights();
