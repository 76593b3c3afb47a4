// The endless loop of the program: one pass a rendered frame, in which each of the pod's games takes the step
// of its mode. Only the program's one exit leaves it.
#pragma once

namespace korva {

[[noreturn]] void GAME_main_loop();
void GAME_pass();  // one pass

}  // namespace korva
