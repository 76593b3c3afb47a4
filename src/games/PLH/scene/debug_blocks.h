// What the developers watch on the PC's text screen while the operator key 'm' has the debug block on: each
// seat's body, cell, section and view, and the game's view settings.
#pragma once

namespace plh {

// The block of one seat of CurGame, its top left at the column and row.
void SeatDebugBlock(int seat, int column, int row);
// CurGame's view settings at column 0, rows 16 to 22.
void ViewDebugBlock();

}  // namespace plh
