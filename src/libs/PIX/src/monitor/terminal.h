// The board monitor's screen and keyboard, and the copies of its output on the printer and in a file.
#pragma once

#include <deque>
#include <string>

#include "pc/file.h"
#include "pc/format.h"
#include "pc/graphics.h"

namespace pix::monitor {

class Terminal {
public:
    // The monitor has a video page of its own, so the program's screen is there again afterwards.
    void takeScreen();
    void releaseScreen();

    void write(std::string_view text);
    template <class... Args>
    void print(pc::Format<Args...> text, const Args&... arguments) {
        write(pc::format(text, arguments...));
    }

    // Lets the operator edit a line, which then joins the history.
    std::string readLine(std::deque<std::string>& history);

    pc::File printer;
    pc::File logFile;

private:
    void copy(std::string_view text);

    bool cursorWasVisible_ = true;
    pc::graphics::Picture coveredPicture_;  // graphics mode has only the one page
};

}  // namespace pix::monitor
