// Bringing one card up.
#pragma once

#include "snd.h"

// Probes the card, sets its gate array and, if `reset` is set or the card does not answer, loads its
// kernel. A running kernel's settings go to `oldcfg`, if given. The host driver is left closed.
INT32 SND_ConfigureSoundscape(SNDPLAYERCONFIG* cfg, SNDPLAYERCONFIG* oldcfg, UINT8 reset, UINT8 Player);

// Downloads the kernel file and waits for the card to wake.
INT32 SND_LoadCode(SNDPLAYERCONFIG* cfg, UINT8 Player, const CHAR* filename);

INT32 SND_GetFirmwareVersion(SNDPLAYERCONFIG* cfg, UINT8 Player);
