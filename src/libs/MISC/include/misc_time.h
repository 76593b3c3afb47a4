// Numbered stopwatches on the 100 Hz process clock, and waveforms driven by them. MISC_Open makes the
// pool; a new timer runs upwards from zero. Times are seconds.
#pragma once

#include "qrctypes.h"

inline constexpr INT32 TIME_ALL_TIMERS = -1;     // for the functions that change a timer
inline constexpr INT32 TIME_PROCESS_CLOCK = -2;  // for the waveforms

enum : INT32 { TIME_UP, TIME_DOWN };

// 0 for a timer outside the pool. A count-down goes on below zero.
FLOAT32 TIME_GetTime(INT32 timer);
INT32 TIME_StopTimer(INT32 timer);
INT32 TIME_StartTimer(INT32 timer);
INT32 TIME_SetTimer(INT32 timer, FLOAT32 seconds);
INT32 TIME_SetTimerDirection(INT32 timer, INT32 direction);

// From -1 to 1; phase is a fraction of the period. 0 for a bad timer or a period of 0.
FLOAT32 TIME_GetTriangleWave(INT32 timer, FLOAT32 period, FLOAT32 phase);
FLOAT32 TIME_GetSawtoothWave(INT32 timer, FLOAT32 period, FLOAT32 phase);
FLOAT32 TIME_GetSinWave(INT32 timer, FLOAT32 period, FLOAT32 phase);
FLOAT32 TIME_GetSquareWave(INT32 timer, FLOAT32 period, FLOAT32 phase);
