// The soak test's record of its keys: the files log00000, log00001... of the current directory.
// Each write opens and closes its file, so the log is whole even if the pod is switched off.
#pragma once

#include <string_view>

#include "pc/format.h"

void appendToLog(std::string_view text);

template <class... Args>
void logStringToFile(pc::Format<Args...> format, const Args&... arguments) {
    appendToLog(pc::format(format, arguments...));
}

// The text brings its own line end.
template <class... Args>
void logComment(pc::Format<Args...> format, const Args&... arguments) {
    logStringToFile("// ************************ %s", pc::format(format, arguments...));
}

// Deletes the logs of an earlier run, and starts the numbering again.
void clearLogFile();
