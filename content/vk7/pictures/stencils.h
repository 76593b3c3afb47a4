// The one-bit pictures of letters, digits and messages, which the game colours itself.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture glyph(Bitmap bitmap, char character);
Picture clockDigit(int digit);
Picture clockColon();
Picture keyCap(Bitmap bitmap, std::string_view word);
Picture message(Bitmap bitmap, std::string_view text);
Picture nameSign(Bitmap bitmap, std::string_view name);
Picture gameOver();

}  // namespace pictures
