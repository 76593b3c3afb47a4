// The first library a program opens: the pod's machine type, the program's experience code, its data
// search path and its software timers. Includes the library's other public headers.
#pragma once

#include "misc_date.h"
#include "misc_debug.h"
#include "misc_errors.h"
#include "misc_file.h"
#include "misc_time.h"
#include "qrctypes.h"

inline constexpr CHAR MISC_VERSION[] = "00.01.07";

enum MISCSYSTEM : UINT32 { MISC_TAVREL, MISC_BRAKKA, MISC_SOLVANE, MISC_IBBICK };

#pragma pack(push, 1)
struct MISCCONFIG {
    INT32 version;
    CHAR versionString[9];
    VBOOL debug;
    VBOOL open;
    INT32 numTimers;  // the only field that MISC_UpdateConfig takes over
    CHAR expCode[5];  // outlives MISC_Close
    MISCSYSTEM systemType;
};
#pragma pack(pop)
static_assert(sizeof(MISCCONFIG) == 34);

// A missing or faulty configuration file is reported, and the library opens all the same.
INT32 MISC_Open(const CHAR* expCode, const CHAR* version);
INT32 MISC_Close();
INT32 MISC_GetConfig(MISCCONFIG* config);
INT32 MISC_UpdateConfig(MISCCONFIG* config);
void MISC_PrintVersion();
