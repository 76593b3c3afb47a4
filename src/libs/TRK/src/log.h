// trk.log, and how the traffic with a card is shown in it.
#pragma once

#include <string>

#include "log_file.h"
#include "pc/bytes.h"

extern qrc::LogFile TRKI_logFp;

// Returns the number of characters written: none while the log is closed.
template <class... Args>
INT32 TRKI_PrintToLogFile(pc::Format<Args...> format, const Args&... arguments) {
    return TRKI_logFp.print(format, arguments...);
}

// Text as it is, any other byte in hexadecimal between brackets.
std::string TRKI_FormatData(pc::ByteSpan bytes);
// The same for words whose text runs high byte first.
std::string TRKI_FormatDataByteSwap(pc::ByteSpan bytes);
