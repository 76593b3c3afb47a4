// The frame loop: inputs, each slot's mode, the render, and the exchange with the other pod.
#pragma once

namespace vk7 {

[[noreturn]] void GAME_loop();

}  // namespace vk7
