// The program's debug log: a file, or standard output until one is named.
#pragma once

#include <string_view>

#include "pc/format.h"
#include "qrctypes.h"

// Null or an empty name means standard output.
void DBG_SetDebugFile(const CHAR* name);
void DBG_ClearDebugFile();

// Both return the number of characters written: 0 when the file cannot be written.
INT32 DBGI_Write(std::string_view text);

template <class... Args>
INT32 DBG_Printf(pc::Format<Args...> format, const Args&... arguments) {
    return DBGI_Write(pc::format(format, arguments...));
}
