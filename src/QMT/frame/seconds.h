// The program's own time, which runs whether or not any library is open.
#pragma once

#include "pc/timing.h"
#include "qrctypes.h"

inline FLOAT64 processSeconds() { return FLOAT64(pc::processClock()) / pc::kClockTicksPerSecond; }
