// A blit as commands carry it. Its mode word says which fields follow.
#pragma once

#include "boards/graphics/kernel/command.h"

namespace boards::graphics {

enum class BlitUse { DrawnAtOnce, OnScreen, InWorld };

// Counting from the mode word.
std::size_t blitWords(std::uint16_t mode, BlitUse use);
Blit readBlit(Parameters& in, BlitUse use);

}  // namespace boards::graphics
