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

// An empty text clears the line; any other moves the loading indicator on.
template <class... Args>
void MSG_print_loading(pc::Format<Args...> format, const Args&... arguments) {
    MSGI_print_loading(pc::format(format, arguments...));
}

// The loading indicator that MSG_print_loading moves on, which the scene provides; null until then.
inline void (*loading_progress)() = nullptr;

}  // namespace korva

namespace korva {

// The program's one exit, which the program frame provides: it shows the reason, closes the libraries and ends
// with status 1. Until it is set, a fatal fault prints its reason among the messages and ends with status 1.
inline void (*exit_error_hook)(std::string_view reason) = nullptr;

[[noreturn]] void MSGI_fatal(std::string_view reason);

template <class... Args>
[[noreturn]] void MSG_fatal(pc::Format<Args...> format, const Args&... arguments) {
    MSGI_fatal(pc::format(format, arguments...));
}

}  // namespace korva
