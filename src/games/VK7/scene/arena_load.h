// Builds both copies of the arena from the data files. Any fault is fatal.
#pragma once

#include <optional>

#include "games/VK7/core/database_file.h"

namespace vk7 {

// Handles, and the sizes that go with them.
inline std::array<std::array<std::array<INT32, 2>, kFigureParts>, kMaxFigureTypes>
    figurePartModels{};            // [character][part][Detail]
inline INT32 figureHeadModel = 0;  // the empty egg hand
inline std::array<INT32, kMaxNamedModels> namedModels{};

struct FigureValues {
    float nearRadius = 0;
    QRCVEC size{}, hitBox{};  // half-extents
};
inline FigureValues figureValues, creatureValues;

inline INT32 billboardModel = 0;
inline PerSlot<std::array<int, kBillboardCount>> billboardModelNumbers{};
inline std::array<int, kBillboardCount> billboardTexture{};  // its texture slot, or 0 without a picture

inline std::optional<INT32> noiseTexture;  // the handle of the image in kNoiseTextureSlot

void ARENA_load_textures();                     // and sets the materials
void ARENA_set_beacon_opacity(UINT16 opacity);  // 0 to 255

// Also sends every object, and the palettes.
void ARENA_load_database();

// The part of that which needs no model files: the zones, their objects and the tables.
void ARENA_build(const ArenaDatabase& database);

}  // namespace vk7
