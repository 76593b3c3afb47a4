// The log net.log, which is kept when the variable qrclog lists NET.
#pragma once

#include "log_file.h"

namespace net {

inline constinit qrc::LogFile logFile("net.log");

template <class... Args>
void NETI_LogIt(pc::Format<Args...> text, const Args&... arguments) {
    logFile.print(text, arguments...);
}

}  // namespace net
