// The operator's text screen: the message windows that every module writes to, and the line that says what is
// loading. Repeated messages are counted on one line rather than scrolling.
#pragma once

#include <string>
#include <string_view>

#include "pc/format.h"
#include "qrctypes.h"

namespace korva {

inline INT16 status_screen_on = 0;  // while the status screen is drawn, modules print their figures on it

inline constexpr std::size_t kLongestMessage = 255;  // longer texts are cut

struct MessageWindow {
    int firstRow, lastRow;
    int row;
    int repeat = 1;
    std::string last;
};

inline MessageWindow msg_window{31, 48, 31};
inline MessageWindow startup_msg_window{40, 48, 40};

void MSGI_print(MessageWindow& window, std::string_view text);
void MSGI_print_loading(std::string_view text);

template <class... Args>
void MSG_print(pc::Format<Args...> format, const Args&... arguments) {
    MSGI_print(msg_window, pc::format(format, arguments...));
}

template <class... Args>
void MSG_print_startup(pc::Format<Args...> format, const Args&... arguments) {
    MSGI_print(startup_msg_window, pc::format(format, arguments...));
}

// The line in the start-up screen's status box. An empty text clears it; any other moves the indicator on.
template <class... Args>
void MSG_print_loading(pc::Format<Args...> format, const Args&... arguments) {
    MSGI_print_loading(pc::format(format, arguments...));
}

}  // namespace korva
