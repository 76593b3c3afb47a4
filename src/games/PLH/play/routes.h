// The routes of the entities through the rooms: a depth-first search over whole cells that prefers the
// directions towards the destination, walks straight along corridors, ends a leg at each junction and stops as
// soon as the destination is in sight. A route has at most 20 legs; the entity follows them point by point.
#pragma once

#include "games/PLH/world/entities.h"
#include "qrctypes.h"

namespace plh {

// Directions tried in one search before it gives up, however the rooms are laid out.
inline constexpr int kMostRouteRuns = 2000;

// Builds the served entity's route from where it stands to its Tac_Mve point.
void AI_FindRoute();
// RouteX, RouteY from the leg being followed.
void SetRoutePoint();
// On to the next leg; after the twentieth a new search from where the entity stands.
void AdvanceRoute();

// A step out of the cell in the direction is open to the entity. Computer players keep out of their seat's
// closed cells of the level.
bool RouteStepOpen(const Entity& entity, int gx, int gy, int direction);

}  // namespace plh
