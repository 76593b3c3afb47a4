// The tests of the format, sound and network cards and the CD drives, and the inventory of all boards.
// Each screen returns on ESC.
#pragma once

#include "qrctypes.h"

void testFormat();
void testCD();
void testNet();
void testSound();
void hardwareMenu();

// The active players, lowest first.
struct QMT_FORMAT_DATA {
    UINT32 nPlayers;
    UINT32 playerList[32];       // as masks
    UINT32 playerIndexList[32];  // as numbers from 0
};

const QMT_FORMAT_DATA* getFormatData();

// Work that goes on behind every screen. It starts once the libraries are open, and QmtKey::getKey gives it time.

void initNet();
void finishNet();
void QMT_NET_UpdateNetwork();

void QMT_CD_InitCDCheck();
void QMT_CD_UpdateCDCheck();
