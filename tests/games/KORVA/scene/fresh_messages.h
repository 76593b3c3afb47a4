// The operator's message windows as the program starts them: each at its first row, with nothing printed yet, so that
// a test that reads them sees only its own messages.
#pragma once

#include "games/KORVA/scene/messages.h"

namespace korva {

inline void clearMessageWindows() {
    for (MessageWindow* window : {&msg_window, &startup_msg_window})
        *window = {window->firstRow, window->lastRow, window->firstRow};
}

}  // namespace korva
