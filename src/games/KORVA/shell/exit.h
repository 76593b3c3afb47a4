// Makes GAME_exit_error, and the scene's fatal messages, end the program through its closing.
#pragma once

namespace korva {

void GAME_take_exits();

}  // namespace korva
