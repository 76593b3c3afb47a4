#include "games/KORVA/shell/exit_screen.h"

#include <algorithm>

#include "txt.h"

namespace korva {
namespace {

constexpr std::size_t kLongestReason = 255;
constexpr UINT32 kFlashingYellow = TXT_BLINK | TXT_Attr(TXT_YELLOW);

struct Border {
    UINT32 column, row, width, height, attribute;
};

constexpr Border kBorders[] = {
    {0, 0, 80, 13, TXT_LIGHT_RED},
    {2, 1, 76, 11, TXT_LIGHT_CYAN},
    {4, 2, 72, 9, TXT_YELLOW},
};

// Whole hours and minutes are taken off in turn; what is left are the seconds.
struct RunTime {
    int hours = 0, minutes = 0;
    double seconds = 0;
};

RunTime split(double seconds) {
    RunTime time;
    for (; seconds >= 3600; seconds -= 3600) ++time.hours;
    for (; seconds >= 60; seconds -= 60) ++time.minutes;
    time.seconds = seconds;
    return time;
}

}  // namespace

void EXIT_show_reason(std::string_view reason, FLOAT32 seconds) {
    const RunTime time = split(seconds);
    TXT_SetAttr(TXT_WHITE);
    TXT_ClearScreen();
    for (const Border& border : kBorders) {
        TXT_SetAttr(border.attribute);
        TXT_DrawBorder(border.column, border.row, border.width, border.height, TXT_BORDER_DOUBLE, TXT_NO_JOIN);
    }
    TXT_SetAttr(TXT_LIGHT_CYAN);
    TXT_PrintCentreString(4, "The program exited for the following reason:");
    TXT_SetAttr(kFlashingYellow);
    TXT_PrintCentreString(6, "**** %s (%dh%dm%.0lfs) ****", reason.substr(0, std::min(reason.size(), kLongestReason)),
                          time.hours, time.minutes, time.seconds);
    TXT_SetAttr(TXT_WHITE);
    TXT_SetDOSCursorPos(0, 12);
}

}  // namespace korva
