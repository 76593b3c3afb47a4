#include "games/PLH/core/messages.h"

#include <algorithm>

#include "games/PLH/core/program.h"
#include "txt.h"

namespace plh {
namespace {

constexpr std::size_t kLongestLine = 256;
constexpr UINT32 kWindowWidth = 78;  // inside the frame
constexpr UINT32 kMessageAttribute = TXT_YELLOW;

// The window has no room for line ends; each becomes a blank.
std::string oneLine(std::string_view text) {
    std::string line(text.substr(0, kLongestLine));
    std::ranges::replace(line, '\n', ' ');
    return line;
}

void printRow(int row, std::string_view text) {
    TXT_SetAttr(kMessageAttribute);
    TXT_PrintAt(1, row, "%s", text.substr(0, kWindowWidth));
}

}  // namespace

void MessageWindow::step(int by) {
    constexpr int kRows = kLastMessageRow - kFirstMessageRow + 1;
    row_ = kFirstMessageRow + (row_ - kFirstMessageRow + by + kRows) % kRows;
}

void MessageWindow::log(std::string_view text) {
    const std::string line = oneLine(text);
    if (line != last_) {
        repeats_ = 1;
        printRow(row_, line);
        step(+1);
        printRow(row_, std::string(kWindowWidth, ' '));
        last_ = line;
        return;
    }
    step(-1);
    printRow(row_, pc::format("%s (Repeated %d)", line, repeats_));
    ++repeats_;
    step(+1);
}

void LogMessageText(std::string_view text) { PlayMessages.log(text); }
void StartupLogText(std::string_view text) { StartupMessages.log(text); }

void DebugPrintText(std::string_view text) {
    if (!DiagnosticsMode || MessagesOff) return;
    (Running ? PlayMessages : StartupMessages).log(text);
}

}  // namespace plh
