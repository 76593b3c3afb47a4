// Builds both copies of the arena from the data files. Any fault is fatal.
#pragma once

#include "games/VK7/core/database_file.h"

namespace vk7 {

// Handles, and the sizes that go with them.
inline std::array<std::array<std::array<INT32, 2>, kFigureParts>, kMaxFigureTypes>
    figurePartModels{};            // [character][part][Detail]
inline INT32 figureHeadModel = 0;  // the empty egg hand
inline std::array<INT32, kMaxNamedModels> namedModels{};

void ARENA_load_textures();  // and sets the materials

// Also sends every object, and the palettes.
void ARENA_load_database();

}  // namespace vk7
