#include "QMT/config/error_log.h"

#include <vector>

#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"

namespace {

constexpr INT32 kErrorsShown = 8;
constexpr INT32 kFirstY = 64, kEntryHeight = 48;

std::vector<CONFIGERROR> errorLog;

void drawError(INT32 index, INT32 y) {
    const CONFIGERROR& error = errorLog[index];
    SCR_PrintAt(8, y, ink::kLabel, "%ld", index + 1);
    SCR_PrintAt(32, y, ink::kText, "%s", error.lib_name);
    SCR_PrintAt(128, y, ink::kText, "%ld", error.err_num);
    SCR_PrintAt(192, y, ink::kText, "%s", error.err_text);
    y += SCR_CharY;
    SCR_PrintAt(32, y, ink::kText, "%s", error.fn_name);
    SCR_PrintAt(192, y, ink::kText, "%s", error.file_name);
    SCR_PrintAt(320, y, ink::kText, "%ld", error.file_line);
    SCR_PrintAt(384, y, ink::kText, "%s", error.text);
}

}  // namespace

void logConfigError(CONFIGERROR error) { errorLog.push_back(std::move(error)); }
void closeErrorLog() { errorLog.clear(); }

void displayErrors(INT32 first, INT32 n) {
    for (INT32 place = 0; place < n; ++place) {
        const INT32 y = kFirstY + kEntryHeight * place;
        SCR_FillRectangle(0, y, SCR_X - 1, y + 2 * SCR_CharY - 1, ink::kErase);
        if (first + place < std::ssize(errorLog)) drawError(first + place, y);
    }
}

void configErrors() {
    setupScreen("REVIEW ERROR LOG");
    SCR_PrintAt(8, 96, ink::kText, "%ld errors detected", errorLog.size());
    INT32 first = 0;
    for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
        if (key == UP_ARROW && first > 0) --first;
        if (key == DOWN_ARROW && first + kErrorsShown < std::ssize(errorLog)) ++first;
        displayErrors(first, kErrorsShown);
        displayCursorKey(56, 432, kUpDownKeys, "Scroll through errors");  // it shares a row with the last entry
    }
}
