// The error codes of MISC, which its file layer, timers and keyword library share.
#pragma once

#include "qrctypes.h"

enum : INT32 {
    MISC_ERR_NOT_OPEN = -1,
    MISC_ERR_MEMORY = -2,
    MISC_ERR_VERSION = -3,
    MISC_ERR_CONFIG_FILE = -10,
    MISC_ERR_TOKEN = -11,
    MISC_ERR_CONFIG_UPDATE = -20,

    FILE_ERR_EOF = -10000,
    FILE_ERR_NOT_INT = -10001,
    FILE_ERR_NOT_FLOAT = -10002,
    FILE_ERR_NOT_BOOL = -10003,
    FILE_ERR_OPEN = -10004,
    FILE_ERR_DISK_FULL = -10005,
    FILE_ERR_SOURCE = -10006,
    FILE_ERR_DESTINATION = -10007,
    FILE_ERR_GENERAL = -10008,
    FILE_ERR_CREATE = -10009,
    FILE_ERR_NOT_OPEN = -10010,
    FILE_ERR_MEMORY = -10011,

    KOB_ERR_NOT_FOUND = -13000,
    KOB_ERR_NOT_LOGGED = -13001,
    KOB_ERR_NO_LOG_LIST = -13002,

    TIME_ERR_TIMER = -14000,
    TIME_ERR_DIRECTION = -14001,
};

void MISC_PrintError(INT32 code);
// Null for a code that has no text.
const CHAR* MISC_GetErrorText(INT32 code);
