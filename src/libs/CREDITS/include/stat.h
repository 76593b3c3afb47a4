// The statistics library: counts each seat's games by kind of credit and by length, for every half hour
// of the day, and adds the counts into the statistics file. Players are 1 and 2; 0 counts as 1.
#pragma once

#include "qrctypes.h"
#include "stat_errors.h"

inline constexpr CHAR STAT_VERSION[] = "00.01.13";

enum class CreditType { Keyboard, Continual, Device };

// Everything is booked under the date of this call, however long the program runs.
INT32 STAT_Open(const CHAR* version);
// Saves. The experience code is MISC's at that moment, so MISC may be opened after this library.
INT32 STAT_Close();
// After a failure the counts are kept for the next save. Before STAT_Open it does nothing.
INT32 STAT_Save();

INT32 STAT_StartTimer(UINT32 player);
// Books a game under the kind of the last credit that the player took from the experience frame.
INT32 STAT_StopTimer(UINT32 player);
INT32 STAT_AddTime(CreditType type, UINT32 seconds, UINT32 player);

void STAT_PrintVersion();
INT32 STAT_PrintError(INT32 code);  // silent for a code that is no error
const CHAR* STAT_GetErrorText(INT32 code);
