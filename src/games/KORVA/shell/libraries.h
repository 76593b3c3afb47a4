// The platform's libraries: opened in a fixed order at start-up, closed in another at the exit. Only the
// graphics are needed; every other library that fails is reported and the game goes on without it.
#pragma once

#include <span>

namespace korva {

void GAME_open_experience_frame(std::span<char*> arguments);  // blanks the frame's own switches
void GAME_open_libraries();
void GAME_close_libraries();  // each only if it opened, and the statistics always

}  // namespace korva
