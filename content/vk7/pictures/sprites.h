// What is drawn during play: the sights, the sprint gauge, the stacks of eggs, and a shot's burst.
#pragma once

#include <array>

#include "content/vk7/pictures/style.h"

namespace pictures {

// Stand-ins for colours 1 to 3 of a two-bit picture; the game's palettes give the real ones.
inline constexpr std::array<Color, 3> kEggInks{0xC8A000, 0xFFE860, 0x806000};  // body, highlight, shade
inline constexpr std::array<Color, 3> kGaugeInks{0x202020, kWhite, 0xFFC000};  // dark, white, the character's

Picture roundSight();
Picture diamondSight();
Picture gaugeBar();
Picture gaugeFrame();
Picture eggStack(int eggs);
Picture explosion(int stage);
Picture smoke();

}  // namespace pictures
