// A line for the engineer to type in. What is typed replaces the character under the cursor.
#pragma once

#include <string>
#include <string_view>

#include "QMT/frame/qmt_key.h"

// Takes only the allowed characters, or any if none are given. The cursor starts at the end of the text if
// `position` lies beyond it, else at its start. Returns the key that ended it: RETURN, ESC, F1 to F10, UP or DOWN.
QmtKey input_buffer(std::string& text, INT32 x, INT32 y, UINT32 maxLength, std::string_view allowed, UINT32 position);
