// The stone of the arena, and what sets its four sides apart.
#pragma once

#include <array>

#include "content/kit/mesh/solids.h"
#include "content/vk7/motifs/motifs.h"
#include "games/VK7/defs/arena.h"
#include "games/VK7/defs/figures.h"

namespace temple {

using namespace kit;

inline constexpr Color kStone = 0xA9A6DC;
inline constexpr Color kDarkStone = 0x565092;

enum Side : int { East, North, West, South };
inline constexpr std::array<Side, vk7::kSides> kEverySide{East, North, West, South};

struct Livery {
    const char* name;
    Color bright, main, deep;
    Color cast;  // of the night light on its stone
};

inline constexpr std::array<Livery, vk7::kSides> kLiveries{{
    {"east", 0xFFB070, 0xF03C28, 0x801424, {1.2, 0.82, 0.72}},
    {"north", 0xE0FAFF, 0x48B0FF, 0x1C48B0, {0.8, 1.05, 1.05}},
    {"west", 0xB8FFB0, 0x28C878, 0x0C6048, {0.72, 1.08, 0.78}},
    {"south", 0xFFF4B0, 0xFFB020, 0xA85410, {1.22, 1.0, 0.68}},
}};

// The four teams' eggs, by vk7::teamIndex.
inline constexpr std::array<Color, vk7::kTeamCount> kShells{0xFF3828, 0x38F048, 0x4870FF, 0xFFF030};

constexpr Surface glow(Color color) { return Surface(color).glowing(); }

}  // namespace temple
