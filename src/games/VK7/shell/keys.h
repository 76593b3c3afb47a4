// The operator's keyboard, and the keys that both programs know.
#pragma once

#include <span>
#include <string_view>

#include "key.h"

namespace vk7 {

struct KeyCommand {
    std::string_view keys;  // any of these characters
    void (*run)();
};

// Reads one key and offers it to the experience frame. NO_KEY if none waits or the frame has used it.
QrcKeyCode takeKey();

// False if the table has no command for the key.
bool obey(QrcKeyCode key, std::span<const KeyCommand> commands);

void togglePause();
void stepFieldOfView(int degrees);  // of the first window

}  // namespace vk7
