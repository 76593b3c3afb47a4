// The keyword library: which extra keys a configuration section may carry (c:\keyword.qrc), and which
// libraries the operator wants a log from (the variable qrclog).
#pragma once

#include "misc_errors.h"
#include "qrctypes.h"

inline constexpr INT32 KOB_LOG_DATA_SIZE = 200;

// Count the users of the file layer; the last close frees its tables and the search path.
INT32 KOB_Open();
INT32 KOB_Close();

// 0 when the key is listed for the section (named without brackets), else KOB_ERR_NOT_FOUND.
INT32 KOB_CheckKeyword(const CHAR* section, const CHAR* key);

// 0 when an entry of qrclog begins with the name. data, if given, has KOB_LOG_DATA_SIZE characters and
// receives the rest of the entry.
INT32 KOB_GetLogData(const CHAR* name, CHAR* data);
