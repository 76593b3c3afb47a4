// Sets the arena, the two computer players and the cameras for the shots of the attract demo.
#pragma once

namespace vk7 {

inline constexpr int kDemoShots = 4;

void DEMO_setup_scene(int slot);

}  // namespace vk7
