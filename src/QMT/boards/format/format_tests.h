// The screens of the format menu that test a card's lines, each until ESC.
#pragma once

#include "qrctypes.h"

void consoleLightsButtons();
void testFlexor();
void testCoinop();
void testSecurity();
void testRegisters();

// A register of the card in that slot; 0 if it can't be read.
UINT8 readRegister(INT32 slot, UINT32 number);
