// The clock behind every QrcTimer, in seconds. System time is the first format card's 1 MHz count, or
// the process clock until there is a card; master time is system time less the pauses.
#pragma once

#include "qrctypes.h"

// Only the first call of a program acts. System time carries on from the process clock without a jump.
void CTRLI_FCD_InitTimers(UINT32 ioBase);

// Must be called at least every 71 minutes, or it misses the count's wrap.
FLOAT64 CTRLI_FCD_GetSystemTime();

FLOAT64 CTRLI_FCD_GetMasterTime();
void CTRLI_FCD_StopMasterClock();
void CTRLI_FCD_StartMasterClock();
VBOOL CTRLI_FCD_MasterClockStopped();
