// A shot walks from cell to cell along its heading and elevation, testing what stands in the cells around each,
// until it strikes a hit object or leaves the room; what the strike does is the hits' business.
#pragma once

#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/shot_state.h"
#include "matrix.h"
#include "qrctypes.h"

namespace plh {

// The heading from the first point to the second, in [0, 2 pi).
FLOAT32 Bearing(FLOAT32 x0, FLOAT32 y0, FLOAT32 x1, FLOAT32 y1);

// Traces one shot: real 1 for a shot fired, 0 for a seat's aiming test, which places its cross-hair only. Only
// the shot record's azimuth and elevation are read; it leaves from the gun model.
void TraceShot(const TRKREC& shot, INT32 kind, INT32 source, INT32 gunModel, INT32 real);

// The squared distance from the shot's point to where it enters the object, or -1.0 when it misses it within
// the current cell.
FLOAT32 TestHitObject(INT16 object);
// Moves the shot to the border of the next cell along its way and into that cell; the direction it crossed.
INT32 StepCell();

}  // namespace plh
