// The message window of the PC's text screen, and the diagnostic lines that only diagnostics mode shows.
// A line that comes again stays on its row as "LINE (Repeated N)".
#pragma once

#include <string>
#include <string_view>

#include "pc/format.h"

namespace plh {

inline constexpr int kFirstMessageRow = 40;
inline constexpr int kLastMessageRow = 48;

// One scrolling list of the window's rows, with its own last line and count.
class MessageWindow {
public:
    void log(std::string_view line);
    int row() const { return row_; }

private:
    void step(int by);

    int row_ = kFirstMessageRow;
    std::string last_;
    int repeats_ = 0;
};

inline MessageWindow PlayMessages;     // once start-up is over
inline MessageWindow StartupMessages;  // during start-up, beneath the status screen

void LogMessageText(std::string_view text);
void StartupLogText(std::string_view text);
void DebugPrintText(std::string_view text);  // nothing unless diagnostics are on and not turned off

template <class... Args>
void LogMessage(pc::Format<Args...> format, const Args&... arguments) {
    LogMessageText(pc::format(format, arguments...));
}

template <class... Args>
void StartupLog(pc::Format<Args...> format, const Args&... arguments) {
    StartupLogText(pc::format(format, arguments...));
}

template <class... Args>
void DebugPrint(pc::Format<Args...> format, const Args&... arguments) {
    DebugPrintText(pc::format(format, arguments...));
}

}  // namespace plh
