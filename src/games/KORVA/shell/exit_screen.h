// What the program leaves on the text screen as it ends: the reason, and how long it ran.
#pragma once

#include <string_view>

#include "qrctypes.h"

namespace korva {

void EXIT_show_reason(std::string_view reason, FLOAT32 seconds);

}  // namespace korva
