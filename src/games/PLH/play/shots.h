// A shot walks from cell to cell along its heading and elevation until it strikes a hit object or a wall. One
// trace runs to its end before the next begins, so the program has one shot state.
#pragma once

#include "games/PLH/world/hit_objects.h"
#include "matrix.h"
#include "qrctypes.h"

namespace plh {

struct ShotState {
    FLOAT32 ShotX = 0, ShotY = 0, ShotZ = 0;  // where it entered the current cell
    INT32 ShotCellX = 0, ShotCellY = 0;       // the cell's centre
    FLOAT32 ShotAzimuth = 0;                  // in [0, 2 pi)
    FLOAT32 MinusSinAzimuth = 0, CosAzimuth = 0, TanAzimuth = 0;
    FLOAT32 SinElevation = 0, CosElevation = 0, TanElevation = 0;
    INT32 ShotKind = 0;    // the firing party's entity type: 0 a seat, 2 a laser
    INT32 ShotSource = 0;  // the seat for kind 0, else the source's model entry
};

inline ShotState Shot;

// The heading from the first point to the second, in [0, 2 pi).
FLOAT32 Bearing(FLOAT32 x0, FLOAT32 y0, FLOAT32 x1, FLOAT32 y1);

// Traces one shot: real 1 for a shot fired, 0 for a seat's aiming test, which places its cross-hair only.
void TraceShot(const TRKREC& shot, INT32 kind, INT32 source, INT32 gunModel, INT32 real);

}  // namespace plh
