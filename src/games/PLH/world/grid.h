// The level's grid of cells: which cells each display unit sees, how a body's step is kept to the floor and
// inside the walls, and the doors that open as a body nears them.
#pragma once

#include "games/PLH/world/world.h"

namespace plh {

// Every cell unseen, with no hit objects and empty static slots.
void ClearGrid(World& world);

// Shows the cell's models to the seat, or hides them.
void ShowCellModels(const MapCell& cell, int seat, bool show);

// The cells that the view list of (gx, gy) names are shown to the seat's display unit and all others hidden.
// Only cells that hold a section take part. Cells off the grid see nothing.
void UpdateCellVisibility(const GAMEDATA& game, World& world, int gx, int gy, int seat);
// For an active seat: starts afresh from the cell that holds the point.
void MarkCellsSeen(const GAMEDATA& game, World& world, FLOAT32 x, FLOAT32 y, int seat);

// Who takes a step decides which walls and floors stop it.
struct Walker {
    int manType;  // of the body; 0 for the players
    bool player;

    bool blockedBy(UINT8 wall) const;
    bool stoppedByFloor() const { return player || manType == 3; }
};

struct GridStep {
    QRCVEC point;  // where the body may go, kept inside the walls of the cell that it steps into
    bool blockedX = false, blockedY = false;
    bool allowed = false;  // false when the point is off the grid or on no floor, and the body stays
};

// A body's step from `from` towards `to`, as the grid allows it. `body` names it in the messages.
GridStep StepOnGrid(const World& world, Walker walker, QRCVEC from, QRCVEC to, int body);

// Once a game tick: each door opens while a body stands in it or next to it along its passage, and closes
// again when none does, sliding its leaves over 12 ticks.
void UpdateDoors(GAMEDATA& game, World& world);
bool DoorOccupied(const GAMEDATA& game, const World& world, const Door& door);

// The door of a door section, or null.
const Door* DoorOfSection(const World& world, int section);

}  // namespace plh
