// The colours of the sky temple that its models and its pictures share, so that a bitmap or a frame of the film
// matches the arena that it shows.
#pragma once

#include "content/kit/base/color.h"

namespace temple {

inline constexpr kit::Color kNight = 0x120E38;
inline constexpr kit::Color kGold = 0xFFC94A;
inline constexpr kit::Color kPaleGold = 0xFFF0B0;
inline constexpr kit::Color kBrass = 0xB87A28;
inline constexpr kit::Color kRune = 0x3CF5E0;
inline constexpr kit::Color kFire = 0xFF7A1A;

}  // namespace temple
