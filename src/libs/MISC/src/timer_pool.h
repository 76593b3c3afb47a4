// The size of the pool of software timers.
#pragma once

#include "qrctypes.h"

// The timers that remain keep their state. 0, or MISC_ERR_MEMORY with the pool as it was.
INT32 TIMEI_SetNumTimers(INT32 count);
