// Makes GAME_exit_error end the program through its closing.
#pragma once

namespace korva {

void GAME_take_exits();

}  // namespace korva
