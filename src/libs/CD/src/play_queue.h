// Whether a play starts now, waits its turn, or drives out those that are waiting.
#pragma once

#include "state.h"

INT32 CDI_IntPlayRangeFrames(cdi::Drive& drive, const CDIQRECORD& play);
INT32 CDI_AddToQ(cdi::Drive& drive, const CDIQRECORD& play);
