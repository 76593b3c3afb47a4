// snd.log, which is written when the variable qrclog lists SND.
#pragma once

#include "log_file.h"

namespace sndi {
inline qrc::LogFile logFile{"snd.log"};
}

inline VOID SND_OpenLog() { sndi::logFile.open("Opening Sound Log File\n\n"); }
inline VOID SND_CloseLog() { sndi::logFile.close("\nClosing Sound Log File\n"); }

inline VOID SNDI_CheckLogging() {
    if (!sndi::logFile.isOpen() && qrc::logRequested("SND")) SND_OpenLog();
}

template <class... Args>
VOID SND_DebugPrint(pc::Format<Args...> text, const Args&... arguments) {
    sndi::logFile.print(text, arguments...);
}
