// The compass over a seat's view: it points along the level's route towards the nearest target of the seat's
// colour, or at the vault once those are gone.
#pragma once

#include "games/PLH/core/game_data.h"

namespace plh {

inline constexpr int kCompassSectors = 16;
// The sector's cell in the compass bitmap: four 64 x 32 pictures a row.
struct CompassCell {
    int x, y;
};
constexpr CompassCell compassCell(int sector) { return {64 * (sector & 3), 32 * (sector >> 2)}; }

// False when no target is left to point at: the view update then stops for the frame. `facing` is the view's
// azimuth plus the body's heading.
bool PointCompass(int seat, FLOAT32 facing);

// The sector for an angle of turn, in radians.
int CompassSector(FLOAT32 angle);
// Where the route says to go from the cell: a grid direction, or above 3 for the straight bearing.
int RouteStep(const GAMEDATA& game, int seat, int layer, int gx, int gy);

// Between levels and while a seat is in the teleport shaft: its compass and target icons.
void ShowSeatHud(int seat);

}  // namespace plh
