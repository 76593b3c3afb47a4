// Laying out a level's models: each takes the next entry of the game's model table, and what has no hit object
// of its own is put in a static slot of its cell, which the cell's visibility shows and hides.
#pragma once

#include <span>

#include "games/PLH/defs/models.h"
#include "games/PLH/world/world.h"

namespace plh {

// The model's entry, or kNoEntry when the table is full, which names no entry: the caller then makes nothing.
int PlaceModel(World& world, const Placement& placement);

// Pens 0 to 4 of a player's parts, by seat.
inline constexpr const auto& kSeatColourSets = kSeatPens;
// Each of the models takes the seat's colour set in its pens 0 to 4.
void PaintSeatColours(std::span<const INT32> models, int seat);

// Pen 0 of a model, where the level sets a colour of its own.
void SetPlacedPen(World& world, int model, Rgb colour);

// 0, or -1 when all eight slots of the cell are taken, and nothing happens.
int AddStaticModel(World& world, StaticKind kind, int model, int gx, int gy);
// Empties the slot that holds the model. A model that is not there ends the program.
void RemoveStaticModel(World& world, int model, int gx, int gy);

// A point moved by a distance along a grid direction.
constexpr QRCVEC stepped(QRCVEC point, int direction, FLOAT32 distance) {
    const CellStep step = kSteps[direction & 3];
    return {point.x + step.dx * distance, point.y + step.dy * distance, point.z};
}

}  // namespace plh
